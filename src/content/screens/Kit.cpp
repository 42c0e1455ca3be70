/*
 * Builds the widgets from a few small pieces. Group adds a child with an AnchoredRect, Plate and
 * Picture put an image on such a child, and buttons, bars and dialogs combine these. A function
 * returns the part that its caller is likely to change later, such as the fill of a bar or the
 * content of a list, which is not always the outermost object. Icons and letters are often sized
 * by the height in the placement, so one call fits several sizes.
 */
#include "content/screens/Kit.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FreesPointer.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Stack.h"

namespace zd::kit {
namespace {

constexpr float kTitleHeight = 72;
constexpr float kDialogMargin = 24;
// HeightOf falls back on this, so icons and letters in a stretched widget are sized as if it were
// 56 high, whatever its real height.
constexpr float kUsualHeight = 56;

/// A stretched rectangle does not know its height.
float HeightOf(const Placement& where) { return where.size.y > 0 ? where.size.y : kUsualHeight; }

/// An icon at the left end of `holder` and a text in the rest.
Label& IconAndText(Object& holder, float height, Icon icon, std::string text, float fontSize) {
  // At a height of 60 the icon is 38.4 wide and sits 33.6 from the left, while the text begins at
  // 60 and so stays clear of it.
  Symbol(holder, icon, Around(anchor::kLeft, {height * 0.56f, 0}, Vec2(height * 0.64f)));
  return Text(holder, "Caption", Inset(height, 2, height * 0.25f, 2), std::move(text), {fontSize});
}

Button::Action SetShown(Object& object, bool shown) {
  // The action holds a handle, not a reference, because a button may outlive the object it shows
  // or hides. Once the object is gone, pressing does nothing.
  return [handle = Handle<Object>(object), shown] {
    if (handle) handle->SetActive(shown);
  };
}

}  // namespace

Object& Layer(Object& parent, std::string name, int order) {
  return parent.AddChild(std::move(name)).Add<Canvas>(order).Self();
}

Object& Layer(Scene& scene, std::string name, int order) {
  return scene.Create(std::move(name)).Add<Canvas>(order).Self();
}

Object& Group(Object& parent, std::string name, const Placement& where) {
  return parent.AddChild(std::move(name)).Add<AnchoredRect>(where).Self();
}

Object& Row(Object& parent, std::string name, const Placement& where, float spacing, float align) {
  return Group(parent, std::move(name), where).Add<Stack>(Stack::Direction::Row, spacing, align).Self();
}

Object& Column(Object& parent, std::string name, const Placement& where, float spacing, float align) {
  return Group(parent, std::move(name), where).Add<Stack>(Stack::Direction::Column, spacing, align).Self();
}

Object& Panel(Object& parent, std::string name, const Placement& where, const Shape& shape) {
  Image& image = Plate(parent, std::move(name), where, shape);
  image.blocksPointer = true;
  return image.Self();
}

Image& Plate(Object& parent, std::string name, const Placement& where, const Shape& shape) {
  return Group(parent, std::move(name), where).Add<Image>(shape);
}

Image& Picture(Object& parent, std::string name, const Placement& where, TextureRef texture, Color tint) {
  return Group(parent, std::move(name), where).Add<Image>(std::move(texture), tint);
}

Image& Symbol(Object& parent, Icon icon, const Placement& where, Color tint) {
  return Picture(parent, "Icon", where, IconTexture(icon), tint);
}

Label& Text(Object& parent, std::string name, const Placement& where, std::string text, const TextStyle& style) {
  return Group(parent, std::move(name), where).Add<Label>(std::move(text), style);
}

Label& Counter(Object& parent, std::string name, const Placement& where, Icon icon, std::string text) {
  Object& pill = Plate(parent, std::move(name), where, {theme::kGlass.color, theme::kRound}).Self();
  return IconAndText(pill, HeightOf(where), icon, std::move(text), HeightOf(where) * 0.52f);
}

Image& Bar(Object& parent, std::string name, const Placement& where, Color color) {
  Object& track = Plate(parent, std::move(name), where, {theme::kGlass.color, theme::kRound}).Self();
  // The fill is a child of the track and is inset by 2, which leaves a rim of the track visible
  // around it. Callers get the fill; its parent is the track.
  return Plate(track, "Fill", Stretch(2), {color, theme::kRound, 0.8f});
}

Image& Dial(Object& parent, std::string name, const Placement& where, Color color, float width) {
  // Track and fill share one ring shape and differ in colour alone, so a full dial covers its
  // track exactly.
  const auto ring = [width](Color ink) {
    return Shape{.color = ink, .radius = theme::kRound, .border = width, .hollow = true};
  };
  Object& track = Plate(parent, std::move(name), where, ring(theme::kGlass.color)).Self();
  Image& fill = Plate(track, "Fill", Stretch(), ring(color));
  fill.fill = Image::Fill::Clockwise;
  return fill;
}

Button& Tile(Object& parent, std::string name, const Placement& where, const Shape& shape, Button::Action click) {
  // The button joins the plate's image on the same object, so that image can be reached through
  // the button's Self().
  return Plate(parent, std::move(name), where, shape).Self().Add<Button>(std::move(click));
}

Button& TextButton(Object& parent, std::string name, const Placement& where, std::string caption, Button::Action click,
                   Color color) {
  Button& button = Tile(parent, std::move(name), where, theme::Raised(color), std::move(click));
  // The letters take 42% of the height: 26.9 for a button 64 high. A long caption doesn't make
  // them smaller here.
  Text(button.Self(), "Caption", Inset(12, 4, 12, 4), std::move(caption), {HeightOf(where) * 0.42f});
  return button;
}

Button& IconTextButton(Object& parent, std::string name, const Placement& where, Icon icon, std::string caption,
                       Button::Action click, Color color) {
  Button& button = Tile(parent, std::move(name), where, theme::Raised(color), std::move(click));
  IconAndText(button.Self(), HeightOf(where), icon, std::move(caption), HeightOf(where) * 0.38f);
  return button;
}

Button& IconButton(Object& parent, std::string name, const Placement& where, Icon icon, Button::Action click,
                   InputKey key, const Shape& shape) {
  Button& button = Tile(parent, std::move(name), where, shape, std::move(click));
  button.key = key;
  // Anchors at 0.19 and 0.81 make the icon 62% of the button in both directions, 31 for a button
  // of 50. It follows the button's real size, so HeightOf isn't needed.
  Symbol(button.Self(), icon, {.anchorMin = Vec2(0.19f), .anchorMax = Vec2(0.81f)});
  return button;
}

InputField& Field(Object& parent, std::string name, const Placement& where, std::string placeholder) {
  const Shape box{theme::kWell.color, theme::kWell.radius, 1, 2, theme::kSlate};
  auto& field = Plate(parent, std::move(name), where, box).Self().Add<InputField>();
  field.placeholder = std::move(placeholder);
  field.fontSize = HeightOf(where) * 0.42f;
  return field;
}

Object& Scroller(Object& parent, std::string name, const Placement& where) {
  auto& list = Group(parent, std::move(name), where).Add<ScrollList>();
  Object& content = Group(list.Self(), "Content", TopStrip(0, 0));
  // The list refers to the rectangle that Group has just put on the content. The caller gets the
  // content itself and reaches the list as its parent.
  list.content = content.Get<AnchoredRect>();
  return content;
}

Dialog Modal(Object& parent, std::string name, Vec2 size, std::string title, Button::Action close, InputKey closeKey) {
  // The veil is a Panel over the whole parent, so nothing behind an open dialog in that parent can
  // be pressed.
  Object& root = Panel(parent, std::move(name), Stretch(), {theme::kNight.WithAlpha(0.6f)});
  root.Add<FreesPointer>();
  Object& window = Panel(root, "Window", Centered(size));
  // The title keeps 72 free at the sides, enough for the close button, which takes 50 and a gap of
  // 12.
  Label& heading = Text(window, "Title", TopStrip(0, kTitleHeight, kTitleHeight), std::move(title), {32, theme::kGold});
  Plate(window, "Rule", TopStrip(kTitleHeight, 2, kDialogMargin), {theme::kCard.color});
  // An empty action leaves the button out. `closeKey` then has no effect, and the caller needs
  // another way to hide the dialog.
  if (close) {
    IconButton(window, "Close", At(anchor::kTopRight, {-12, -10}, Vec2(50)), Icon::Close, std::move(close), closeKey,
               theme::Raised(theme::kRed, theme::kRound));
  }
  // The body begins 88 below the window's top and keeps 24 at the other sides, so a window of 600
  // by 350 leaves 552 by 238. The root is returned still showing.
  return {root, Group(window, "Body", Inset(kDialogMargin, kTitleHeight + 16, kDialogMargin, kDialogMargin)), heading};
}

Button::Action Show(Object& object) { return SetShown(object, true); }

Button::Action Hide(Object& object) { return SetShown(object, false); }

}  // namespace zd::kit
