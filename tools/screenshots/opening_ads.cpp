// The opening advertisements window with the demonstration server's advertisements, at the
// first of them, as a user sees it right after the login.
#include "info/opening_ads.h"
#include "tools/screenshots/demo_server.h"
#include "tools/screenshots/scene.h"
#include "ui/windows/opening_ads_window.h"

namespace zorvat::display {
namespace {

std::unique_ptr<QWidget> OpeningAdsScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& bagc = scene->State<Connection>(DemoConnection());
  auto& bilgi = scene->State<TSonucBilgisi>(DemoRecord("DEMO-AHMET"));
  auto& ads = scene->State<Tacilisreklam>();
  auto* window = new OpeningAdsWindow(ads, scene.get());
  ads.Ac(bagc, bilgi);
  // The first advertisement arrives in the background; the scene shows it, not the wait.
  WaitUntil([&] { return !ads.Loading(); });
  return OnScene(std::move(scene), window, QSize(606, 480));
}

const SceneRecord kOpeningAds("acilis_reklam", OpeningAdsScene);

}  // namespace
}  // namespace zorvat::display
