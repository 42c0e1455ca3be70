/*
 * Sends mutated call arguments and snapshot states through the relay to a running client, and
 * checks that its handler and its copy of a remote object hold only sound values. A second
 * connection, driven by bare protocol requests, joins the victim's room, spawns an object and
 * keeps a received snapshot state as material for the mutations. Each run sends one call and one
 * snapshot, steps the rig and then examines the copy.
 */
#include <gtest/gtest.h>

#include "fuzz/Mutator.h"
#include "harness/ProbeRoom.h"

namespace zd::probe {
namespace {

constexpr Call<bool, int, float, std::string, Vec3, Quat> kEverything{"Everything", From::AnyMember};

bool IsFinite(Vec3 vector) { return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector)); }

/// A member of the room who speaks through the real relay, but makes up the contents of its calls and snapshots.
TEST(Fuzz, DamagedCallsAndSnapshotsBringNoUnsoundValueIntoTheGame) {
  Rig rig(MakeCatalog());
  rig.AllowErrors("");
  Client& victim = Join(rig, "Victim");
  int taken = 0;
  Probe& board = *FindProbe(victim, kBoardView);
  board.View().On(kEverything, board, [&](bool, int, float number, const std::string& text, Vec3 vector, Quat turn) {
    ++taken;
    // The number and turn.w are packed into a makeshift vector so that the same helper can test
    // them; the zero only fills the third slot.
    EXPECT_TRUE(wire::IsValidText(text) && IsFinite(vector) && IsFinite({number, turn.w, 0}));
  });

  const auto attacker = victim.Get<Network>().settings.dial({});
  const PeerId relay = attacker->Poll()->peer;
  const auto send = [&](const wire::Request& request) {
    attacker->Send(relay, *wire::EncodeRequest(request), Delivery::Reliable);
  };
  constexpr ViewId kView = 2 * kViewsPerPlayer + 1;
  send(wire::Hello{.gameVersion = "1", .region = "eu"});
  send(wire::EnterRoom{wire::EntryMode::Join, "Probes"});
  send(wire::Spawn{kView, false, "Figure"});
  rig.Run(2);
  Bytes state;
  while (const auto event = attacker->Poll()) {
    const auto events = wire::DecodeEvents(event->packet).value();
    // Later packets overwrite earlier ones, so this ends up as the last snapshot that closed a
    // packet.
    if (const auto* snapshot = std::get_if<wire::Snapshot>(&events.back())) state = snapshot->state;
  }
  ASSERT_FALSE(state.empty());

  Mutator mutator;
  // The Arabic letters take two bytes each, so one erased or flipped byte can break a letter and
  // put the text check to work.
  const Bytes arguments = *kEverything.Encode(true, 5, 1e9f, "سلام", {1, -1e9f, 3}, Euler(1, 2, 3));
  const Probe& copy = *FindProbe(victim, kView);
  for (int run = 0; run < Mutator::Runs(); ++run) {
    send(wire::Invoke{0, kBoardView, To::All, "Everything", mutator.Mutate(arguments)});
    send(wire::Snapshot{0, kView, static_cast<std::uint32_t>(run * 20), mutator.Mutate(state)});
    rig.Step();
    while (attacker->Poll()) continue;
    ASSERT_TRUE(std::isfinite(copy.health) && IsFinite(copy.Self().Position()) && IsFinite(copy.Self().Forward()))
        << run;
  }
  // Without these two counts the loop would also pass if no call were ever accepted, or none ever
  // refused.
  EXPECT_GT(taken, 0);
  EXPECT_GT(rig.TimesLogged("Dropped call"), 0);
}

}  // namespace
}  // namespace zd::probe
