/*
 * Tests the network layer with bare probe objects: buffered calls, streamed state, a late joiner
 * and the loss of two masters. Each client owns one figure, and the master adds a figure that
 * belongs to the room. Notes and movement are produced first and compared afterwards, when the
 * figures stand still and the copies can catch up. The late joiner must come after the notes,
 * since it has to get them from the buffer.
 */
#include "harness/ProbeRoom.h"
#include "playtest/Scenario.h"

namespace zd {
namespace {

using namespace probe;

constexpr int kNotesEach = 20;
constexpr double kPatience = 20;

// Counts the players' figures and the room object alike, because both are made from "Figure".
std::size_t ObjectsSeenBy(Client& client) { return client.scene.Named("Figure(Clone)").size(); }

// Asks each client for its own opinion and takes the first that calls itself master.
Client& MasterOf(Rig& rig) {
  const auto found = std::ranges::find_if(rig.Clients(), [](Client* c) { return c->Get<Network>().IsMasterClient(); });
  rig.Require(found != rig.Clients().end(), "the room has a master");
  return **found;
}

// Everybody walks, and sends numbered notes to all.
void Mingle(Rig& rig) {
  for (int number = 0; number < kNotesEach; ++number) {
    // Buffered, so that a client who joins later receives the notes too.
    for (Client* client : rig.Clients()) FindProbe(*client, kBoardView)->View().Send(Note, To::AllBuffered, number);
    for (int frame = 0; frame < 10; ++frame) {
      for (Client* client : rig.Clients()) {
        Object& figure = *GuestOf(*client).figure;
        figure.Rotate({0, client->random.Float(-5, 10), 0});
        figure.Translate(kForward * 0.3f);
        figure.Get<Probe>().health = client->random.Float(0, 1);
      }
      rig.Step();
    }
  }
}

// With 24 senders each client must have heard 480 notes, itself included. The late joiner sends
// none, so the number of senders stays the same after it has come. A new map entry starts at 0, so
// each sender's numbers must run 0, 1, 2 and so on; a lost, doubled or swapped note breaks the
// run.
void AwaitNotes(Rig& rig, std::size_t senders) {
  rig.AwaitAll(
      "all notes arrive",
      [&](Client& client) { return FindProbe(client, kBoardView)->heard.size() == senders * kNotesEach; }, kPatience);
  for (Client* client : rig.Clients()) {
    std::map<PlayerId, int> next;
    for (const auto& [sender, number] : FindProbe(*client, kBoardView)->heard) {
      rig.Require(number == next[sender]++, "each sender's notes keep their order");
    }
  }
}

// Works only while the original stands still, since health and position must match exactly; the
// direction may differ by less than one degree. A client that has no copy yet counts as not ready.
void AwaitCopiesOf(Rig& rig, Probe& original) {
  rig.AwaitAll(
      "every copy agrees with the owner's",
      [&](Client& client) {
        const Probe* copy = FindProbe(client, original.View().Id());
        return copy && copy->health == original.health && copy->Self().Position() == original.Self().Position() &&
               Angle(copy->Self().Forward(), original.Self().Forward()) < 1;
      },
      kPatience);
}

// A client hears its own notes at once and the others' in the relay's order, which is also the buffer's.
void RequireSameOrder(Rig& rig, Client& witness, Client& latecomer) {
  // The witness's id is used for both lists, so the same notes drop out of each. With each
  // client's own id, the witness's notes would stay in the latecomer's list.
  const auto notesOfOthers = [own = witness.Get<Network>().LocalPlayer().id](Client& client) {
    auto notes = FindProbe(client, kBoardView)->heard;
    std::erase_if(notes, [own](const Probe::Heard& note) { return note.sender == own; });
    return notes;
  };
  rig.Require(notesOfOthers(witness) == notesOfOthers(latecomer), "the buffer is replayed in the room's order");
}

// Takes the way of leaving as a pointer to a member of Rig, so that both ways pass the same
// checks. When one of 25 clients leaves, the others must see 24 players' figures and the room
// object.
void LoseMaster(Rig& rig, ViewId roomObject, void (Rig::*end)(Client&)) {
  (rig.*end)(MasterOf(rig));
  rig.AwaitAll(
      "the master's figure goes, and the room object stays",
      [&](Client& client) { return ObjectsSeenBy(client) == rig.Clients().size() + 1; }, kPatience);
  Client& heir = MasterOf(rig);
  for (Client* client : rig.Clients()) {
    rig.Require(FindProbe(*client, roomObject)->View().IsMine() == (client == &heir), "the new master alone owns it");
  }
  // Owning the object is not enough: the heir changes its health and place, and the other clients
  // must follow.
  Probe& inherited = *FindProbe(heir, roomObject);
  inherited.health -= 0.25f;
  inherited.Self().Translate(kRight * 5.0f);
  AwaitCopiesOf(rig, inherited);
}

void PlayRoom(const Playtest& playtest) {
  Rig rig(MakeCatalog(), playtest.rigOptions);
  rig.Require(playtest.clients >= 2, "the scenario needs two clients");
  const std::size_t early = playtest.clients;
  for (std::size_t i = 0; i < early; ++i) Launch(rig.AddClient(), fmt::format("Player {}", i));
  rig.AwaitAll(
      "everybody sees everybody", [&](Client& client) { return ObjectsSeenBy(client) == early; }, kPatience);
  playtest.Stage(rig, "all joined");

  // The id is kept and not the object, because the client that made it is the first to leave.
  const ViewId roomObject =
      MasterOf(rig).Get<Network>().InstantiateRoomObject("Figure", {10, 0, 0})->Get<NetworkView>().Id();
  Client& witness = *rig.Clients().front();
  const double bytesBefore = rig.BytesReceivedBy(witness), timeBefore = rig.Now();
  Mingle(rig);
  // Measured before the wait for the notes, so that idle time does not lower the rate.
  const double bytesPerSecond = (rig.BytesReceivedBy(witness) - bytesBefore) / (rig.Now() - timeBefore);
  AwaitNotes(rig, early);
  playtest.Stage(rig, fmt::format("calls and streams exchanged at {:.1f} KB/s a client", bytesPerSecond / 1000));

  Client& latecomer = Join(rig, "Latecomer");
  AwaitNotes(rig, early);
  RequireSameOrder(rig, witness, latecomer);
  for (Client* owner : rig.Clients()) AwaitCopiesOf(rig, GuestOf(*owner).figure->Get<Probe>());
  playtest.Stage(rig, "a late joiner caught up");

  // With the minimum of two clients and the late joiner there are three, so one is still left
  // after both losses.
  LoseMaster(rig, roomObject, &Rig::Quit);
  playtest.Stage(rig, "the master quit");
  LoseMaster(rig, roomObject, &Rig::Drop);
  playtest.Stage(rig, "the next master vanished");
}

const Scenario kRoom{"room", "Calls, streams, a late joiner and two changes of master", 24, PlayRoom};

}  // namespace
}  // namespace zd
