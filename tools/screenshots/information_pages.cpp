// What a customer sees every morning, with the demonstration server's data: the main window
// after the start-up batch (banners, scrolling text, counters), and the new-items, campaign
// and announcements pages.
#include "mainwindow/main_form.h"
#include "protocol/session_record.h"
#include "tools/screenshots/main_window_scene.h"
#include "tools/screenshots/scene.h"

namespace zorvat::display {
namespace {

// The batch's steps one after the other on this thread, which they hand their changes to;
// the opening advertisements have a scene of their own.
void RunStartUp(TForm1& form) {
  const StartContext context{form.bagc.Clone(), FreshCopy(form.sbilgi)};
  for (const StartStep& step : form.startSteps) step(context);
}

std::function<void(TForm1&)> StartUpThenShow(std::string page) {
  return [page = std::move(page)](TForm1& form) {
    RunStartUp(form);
    form.sPageControl1.SetActivePage(page);
  };
}

constexpr QSize kLaptop{1366, 738};

const SceneRecord kStartUp("ana_pencere_acilis", [] { return MainWindowScene("DEMO-AHMET", 0, kLaptop, RunStartUp); });
const SceneRecord kNewItems("yeni_stoklar",
                            [] { return MainWindowScene("DEMO-AHMET", 0, kLaptop, StartUpThenShow("syeniler")); });
const SceneRecord kCampaign("kampanyali_stoklar",
                            [] { return MainWindowScene("DEMO-AHMET", 0, kLaptop, StartUpThenShow("skampanyali")); });
const SceneRecord kAnnouncements("duyurular", [] {
  return MainWindowScene("DEMO-AHMET", 0, kLaptop, StartUpThenShow("sTabSheetduyuru"));
});

}  // namespace
}  // namespace zorvat::display
