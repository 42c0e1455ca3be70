/*
 * Builds a catalog with one scene and one template, and helpers that bring clients into its room.
 * Launch loads the scene, whose Guest connects, joins the room from the lobby and there creates
 * its Figure. The probes on the board and on the figures write down the calls that reach them, for
 * a test to compare. A test gets at these records through GuestOf and FindProbe.
 */
#include "harness/ProbeRoom.h"

#include "platform/animation/Animator.h"
#include "platform/net/AnimatorSync.h"
#include "platform/net/TransformSync.h"

namespace zd::probe {

void Probe::Awake() {
  View().Stream(*this, [this](StateStream& stream) { stream.Sync(health); });
}

// As late as a handler may come.
void Probe::Start() {
  View().On(Note, *this, [this](int number, const RoomPlayer& sender) { heard.push_back({sender.id, number}); });
  View().On(Order, *this, [this](int number, const RoomPlayer& sender) { orders.push_back({sender.id, number}); });
}

void Guest::Awake() {
  Net().Listen(*this);
  Net().autoJoinLobby = true;
  // A client may load the scene again while it is connected, and then keeps its connection.
  if (!Net().IsConnected()) Net().Connect("1");
}

void Guest::OnJoinedLobby() {
  events.push_back("lobby");
  // The wish is used up by the first lobby. A guest who comes back there later stays, unless the
  // test sets wantsRoom again.
  if (std::exchange(wantsRoom, false)) Net().JoinOrCreateRoom("Probes", {});
}

void Guest::OnJoinedRoom() {
  events.push_back("joined");
  figure = Net().Instantiate("Figure", Vec3(0));
}

std::shared_ptr<const Catalog> MakeCatalog() {
  auto graph = std::make_shared<AnimationGraph>();
  graph->Floats({"Speed"}).Ints({"Weapon"}).Bools({"Crouch"}).Triggers({"Jump"}).State("Stand").State("Leap");
  // Jump takes the figure from Stand to Leap, and it goes back once Jump is no longer set.
  graph->Go("Stand", "Leap", {Param("Jump")}, 0).Go("Leap", "Stand", {!Param("Jump")}, 0);

  auto catalog = std::make_shared<Catalog>();
  catalog->scenes.push_back({"Probes", [](Scene& scene) {
                               scene.Create("Guest").Add<Guest>();
                               Object& board = scene.Create("Board");
                               board.Add<NetworkView>(kBoardView);
                               board.Add<Probe>();
                             }});
  // The template holds a share of the graph, so all figures use one graph, and it outlives this
  // function.
  catalog->templates.push_back({"Figure", [graph](Object& figure) {
                                  figure.KeepAcrossLoads();
                                  figure.Add<NetworkView>();
                                  figure.Add<Probe>();
                                  figure.Add<Animator>(graph);
                                  figure.Add<TransformSync>();
                                  figure.Add<AnimatorSync>();
                                }});
  return catalog;
}

void Launch(Client& client, std::string nickname) {
  // The nickname comes first because the scene's Guest connects as it wakes.
  client.Get<Network>().SetNickname(std::move(nickname));
  client.LoadScene(0);
}

Client& Join(Rig& rig, std::string nickname) {
  Client& client = rig.AddClient();
  Launch(client, std::move(nickname));
  rig.Await(
      "the client is in the room", [&] { return client.Get<Network>().InRoom(); }, 20);
  return client;
}

// The client must have a scene with a Guest loaded, as the result is not checked for null.
Guest& GuestOf(Client& client) { return *client.scene.FindFirst<Guest>(); }

Probe* FindProbe(Client& client, ViewId view) {
  NetworkView* found = client.Get<Network>().FindView(view);
  return found ? found->Self().Find<Probe>() : nullptr;
}

// Valid once the owner's Guest has had OnJoinedRoom, since its figure is made there.
ViewId FigureView(Client& owner) { return GuestOf(owner).figure->Get<NetworkView>().Id(); }

}  // namespace zd::probe
