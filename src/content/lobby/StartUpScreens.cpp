// What covers the lobby until start-up is over: the start pictures, the sign-up and the two refusals.

#include "content/lobby/Lobby.h"
#include "content/screens/Backdrops.h"
#include "content/screens/Prompts.h"
#include "protocol/WebProtocol.h"

namespace zd::lobby {
namespace {

using namespace kit;

// Two buttons in one place, of which one is to be shown at a time: `chosen` marks the current
// choice and has no action, `select` makes the choice.
struct GenderButtons {
  Object& chosen;
  Object& select;
};

GenderButtons AddGender(Object& body, const char* caption, float x, Button::Action select) {
  // Centres at -135 and 135 with a width of 254 leave a gap of 16 between the two genders.
  const Placement place = At(anchor::kTop, {x, -176}, {254, 64});
  return {IconTextButton(body, fmt::format("{} chosen", caption), place, Icon::Tick, caption, {}, theme::kBlue).Self(),
          IconTextButton(body, caption, place, Icon::Person, caption, std::move(select)).Self()};
}

void AddSignUp(StartScaneSetting& startUp, Object& canvas) {
  const Dialog dialog =
      Modal(canvas, "SignUp", {572, 456}, "WELCOME", Invoke(startUp, &StartScaneSetting::ExitGameeee));
  startUp.SignUP = dialog.root.SetActive(false);
  // With a clear colour the dialog's root lets the backdrop show through.
  dialog.root.Get<Image>().color = kClear;
  // Lowered to make room for the logo above.
  dialog.body.Parent()->Get<AnchoredRect>().position.y = -64;
  Logo(dialog.root, anchor::kCenter, {0, 256}, 84);

  Text(dialog.body, "Hint", TopStrip(0, 40), "Choose your nickname", theme::Plain(24, theme::kMist));
  InputField& field = Field(dialog.body, "Nickname", TopStrip(48, 72), "");
  // The limit comes from the protocol, so the field takes no longer name than that allows.
  field.characterLimit = web::kLongestName;
  // Set before the SIGN UP button is made, because the button is given this same action.
  field.onSubmit = Invoke(startUp, &StartScaneSetting::SignUp);
  startUp.Nameplayer = field;
  startUp.MessegeErrorOrTaken = Text(dialog.body, "Message", TopStrip(128, 38), "", theme::Plain(21, Rgb(0xFF8F80)));

  const GenderButtons male = AddGender(dialog.body, "MALE", -135, Invoke(startUp, &StartScaneSetting::SelectMale));
  const GenderButtons female = AddGender(dialog.body, "FEMALE", 135, Invoke(startUp, &StartScaneSetting::SelectFemale));
  // The form opens with MALE chosen: one button of each pair is hidden, and the two pairs are
  // opposite. A change of choice has to switch all four.
  startUp.MaleOWNED = male.chosen;
  startUp.MaleSELECT = male.select.SetActive(false);
  startUp.FeMaleOWNED = female.chosen.SetActive(false);
  startUp.FeMaleSELECT = female.select;
  TextButton(dialog.body, "SIGN UP", BottomStrip(0, 78), "SIGN UP", field.onSubmit, theme::kGreen);
}

}  // namespace

void AddStartUpScreens(const Lobby& lobby) {
  StartScaneSetting& startUp = lobby.startUp;
  Object& canvas = Layer(lobby.screens, "StartUp", kStartUpOrder);
  startUp.Canves = canvas;
  // The first picture alone is active at the start; the others are made hidden.
  for (int i = 0; i < std::ssize(startUp.startPictures); ++i) {
    Object& picture = Backdrop(canvas, i).SetActive(i == 0);
    Logo(picture, anchor::kCenter, {0, 130}, 110);
    startUp.startPictures[i] = picture;
  }
  startUp.MainBackground = Backdrop(canvas, kDawnBackdrop).SetActive(false);
  // Made after the backdrops and before the sign-up, since later children of the canvas lie over
  // earlier ones.
  startUp.LoadingText = LoadingSign(canvas);
  AddSignUp(startUp, canvas);

  // Shared by the three prompts below, so that leaving works the same in each.
  const Answer quit{"QUIT", Invoke(startUp, &StartScaneSetting::QuiteNow)};
  // Over the sign-up, which starts afresh if the player stays.
  startUp.ExitAfterSignupObject =
      Prompt(canvas, "ExitAfterSignup", Icon::Exit, "QUIT", "Leave without a nickname?",
             {quit, {"STAY", Invoke(startUp, &StartScaneSetting::NowYouCanEnter), theme::kGreen}});
  startUp.UpdateMessege =
      Prompt(canvas, "Update", Icon::ArrowUp, "NEW VERSION", "This version is too old to play online.",
             {quit, {"UPDATE", Invoke(startUp, &StartScaneSetting::updateApp), theme::kGreen}});
  startUp.EroorConneing =
      Prompt(canvas, "ConnectionError", Icon::Globe, "NO CONNECTION", "The server cannot be reached.",
             {quit, {"RETRY", Invoke(startUp, &StartScaneSetting::RestartGameEroor), theme::kGreen}});
}

}  // namespace zd::lobby
