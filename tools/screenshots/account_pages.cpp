// The account with the demonstration server's data: the statement page of a customer and of
// a representative's customer.
#include "mainwindow/main_form.h"
#include "tools/screenshots/main_window_scene.h"
#include "tools/screenshots/scene.h"

namespace zorvat::display {
namespace {

void ShowStatement(TForm1& form) { form.sPageControl1.SetActivePage("sccariekstre"); }

const SceneRecord kStatement("cari_ekstre", [] {
  return MainWindowScene("DEMO-AHMET", 0, {1366, 738}, ShowStatement);
});
const SceneRecord kRepresentativesStatement("cari_ekstre_temsilci", [] {
  return MainWindowScene("DEMO-MURAT", 2, {1366, 738}, ShowStatement);
});

}  // namespace
}  // namespace zorvat::display
