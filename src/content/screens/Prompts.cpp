/*
 * Builds two ready-made pieces from the kit: a question with its answers, laid out in the body of
 * a Modal, and a column of advice cards. Both return their outermost object.
 */
#include "content/screens/Prompts.h"

namespace zd::kit {

Object& Prompt(Object& parent, std::string name, Icon icon, std::string title, std::string line,
               std::vector<Answer> answers, Button::Action close) {
  const Dialog dialog = Modal(parent, std::move(name), {600, 350}, std::move(title), std::move(close));
  Symbol(dialog.body, icon, At(anchor::kTop, {0, -4}, Vec2(72)), theme::kMist);
  Text(dialog.body, "Line", TopStrip(92, 44), std::move(line), theme::Plain(24));
  // Two answers take 230 + 20 + 230 = 480 of the body's 552; a third would need 730.
  Object& row = Row(dialog.body, "Answers", BottomStrip(0, 64), 20);
  // The answers are the function's own copy, so each action can be moved out. The caption is
  // copied, as it serves as both name and label.
  for (Answer& answer : answers) {
    TextButton(row, answer.caption, Centered({230, 64}), answer.caption, std::move(answer.click), answer.color).key =
        answer.key;
  }
  return dialog.root.SetActive(false);
}

Object& Tips(Object& parent, std::string name, const Placement& where, std::span<const Tip> tips, const Shape& card) {
  Object& column = Column(parent, std::move(name), where, 10);
  for (const Tip& tip : tips) {
    Object& row = Plate(column, "Tip", TopStrip(0, 68), card).Self();
    Symbol(row, tip.icon, Around(anchor::kLeft, {44, 0}, Vec2(44)), theme::kGold);
    Text(row, "Text", Inset(88, 4, 16, 4), tip.text, theme::Left(23));
  }
  return column;
}

}  // namespace zd::kit
