// The pages from search to order with the demonstration server's data: the stock list of a
// search on a wide and on a narrow window, and the basket with its totals and warning.
#include "mainwindow/main_form.h"
#include "tools/screenshots/main_window_scene.h"
#include "tools/screenshots/scene.h"

namespace zorvat::display {
namespace {

void SearchBrakes(TForm1& form) { form.araedit.Type("FREN\r"); }

void ShowBasket(TForm1& form) { form.sPageControl1.SetActivePage("ssepet"); }

const SceneRecord kWide("stok_listesi_genis", [] {
  return MainWindowScene("DEMO-AHMET", 0, {1350, 652}, SearchBrakes);
});
const SceneRecord kNarrow("stok_listesi_dar", [] {
  return MainWindowScene("DEMO-AHMET", 0, {1100, 652}, SearchBrakes);
});
const SceneRecord kBasket("sepet", [] { return MainWindowScene("DEMO-AHMET", 0, {1350, 652}, ShowBasket); });

}  // namespace
}  // namespace zorvat::display
