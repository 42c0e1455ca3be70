#pragma once

#include "content/icons/Icons.h"
#include "content/screens/Theme.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

/// The widgets that screens are built from. Each function adds a named child to `parent`; where it returns a
/// component, `Self()` is its object.
namespace zd::kit {

/// A canvas, under an object or by itself.
Object& Layer(Object& parent, std::string name, int order = 0);
Object& Layer(Scene& scene, std::string name, int order = 0);

/// An unseen rectangle.
Object& Group(Object& parent, std::string name, const Placement& where = Stretch());
/// These line up their shown children; `align` is 0 for the start, 0.5 for the middle, 1 for the end.
Object& Row(Object& parent, std::string name, const Placement& where, float spacing = 12, float align = 0.5f);
Object& Column(Object& parent, std::string name, const Placement& where, float spacing = 12, float align = 0);

/// A shape that stops pointers.
Object& Panel(Object& parent, std::string name, const Placement& where, const Shape& shape = theme::kPanel);
/// A shape that pointers pass through.
Image& Plate(Object& parent, std::string name, const Placement& where, const Shape& shape = theme::kGlass);
Image& Picture(Object& parent, std::string name, const Placement& where, TextureRef texture, Color tint = kWhite);
Image& Symbol(Object& parent, Icon icon, const Placement& where, Color tint = kWhite);
Label& Text(Object& parent, std::string name, const Placement& where, std::string text, const TextStyle& style = {});
/// A pill with an icon and a short value, such as coins or kills. Returns the value.
Label& Counter(Object& parent, std::string name, const Placement& where, Icon icon, std::string text = "0");

/// These return the image whose `fillAmount` is the value.
Image& Bar(Object& parent, std::string name, const Placement& where, Color color);
Image& Dial(Object& parent, std::string name, const Placement& where, Color color, float width = 8);

/// A button with nothing on it yet.
Button& Tile(Object& parent, std::string name, const Placement& where, const Shape& shape, Button::Action click = {});
/// Its label is the child "Caption".
Button& TextButton(Object& parent, std::string name, const Placement& where, std::string caption,
                   Button::Action click = {}, Color color = theme::kBlue);
Button& IconTextButton(Object& parent, std::string name, const Placement& where, Icon icon, std::string caption,
                       Button::Action click = {}, Color color = theme::kSlate);
/// Its picture is the child "Icon".
Button& IconButton(Object& parent, std::string name, const Placement& where, Icon icon, Button::Action click = {},
                   InputKey key = InputKey::None, const Shape& shape = theme::kDisc);

InputField& Field(Object& parent, std::string name, const Placement& where, std::string placeholder);
/// Returns the content. Make it a `Stack`, or place rows in it and set its height.
Object& Scroller(Object& parent, std::string name, const Placement& where);

/// A titled panel over a veil that covers the parent and frees the pointer.
struct Dialog {
  Object& root;  ///< Show or hide this.
  Object& body;  ///< The space under the title.
  Label& title;
};
/// With `close` it has a button "Close", which `closeKey` presses too.
Dialog Modal(Object& parent, std::string name, Vec2 size, std::string title, Button::Action close = {},
             InputKey closeKey = InputKey::None);

/// Actions for buttons.
Button::Action Show(Object& object);
Button::Action Hide(Object& object);
/// Calls a method of a component for as long as that exists.
template <class T>
Button::Action Invoke(T& target, void (T::*method)()) {
  return [handle = Handle<T>(target), method] {
    if (handle) (*handle.*method)();
  };
}

}  // namespace zd::kit
