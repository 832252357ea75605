// The account with the demonstration server's data: the statement page of a customer and of
// a representative's customer, and the customer's with its chart shown.
#include "mainwindow/main_form.h"
#include "tools/screenshots/main_window_scene.h"
#include "tools/screenshots/scene.h"

namespace zorvat::display {
namespace {

void ShowStatement(TForm1& form) { form.sPageControl1.SetActivePage("sccariekstre"); }

const SceneRecord kStatement("cari_ekstre", [] {
  return MainWindowScene("DEMO-AHMET", 0, {1366, 738}, ShowStatement);
});
const SceneRecord kStatementWithChart("cari_ekstre_grafik", [] {
  return MainWindowScene("DEMO-AHMET", 0, {1366, 738}, [](TForm1& form) {
    ShowStatement(form);
    form.statement.grafik.Click();
  });
});
const SceneRecord kRepresentativesStatement("cari_ekstre_temsilci", [] {
  return MainWindowScene("DEMO-MURAT", 2, {1366, 738}, ShowStatement);
});

}  // namespace
}  // namespace zorvat::display
