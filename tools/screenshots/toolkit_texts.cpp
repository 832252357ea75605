// The toolkit's own windows as the user meets them: the save dialog of "Excel Kaydet" and
// the menu of an edit box.
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>

#include "tools/screenshots/scene.h"
#include "ui/look.h"

namespace zorvat::display {
namespace {

const SceneRecord kSaveDialog("kaydet_diyalogu", [] {
  auto dialog = std::make_unique<QFileDialog>(nullptr, QString(), QDir::homePath(), "Excel (*.xls*)");
  dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->resize(900, 520);
  return std::unique_ptr<QWidget>(std::move(dialog));
});

const SceneRecord kEditMenu("duzenleme_menusu", [] {
  auto scene = std::make_unique<SceneWindow>();
  scene->setWindowTitle("Zorvat Oto B2B Programı");
  auto* box = new QLineEdit("ÖN FREN BALATASI", scene.get());
  box->setFont(look::Tahoma(15));
  box->setGeometry(20, 20, 360, 34);
  box->selectAll();
  QMenu* menu = box->createStandardContextMenu();
  menu->setParent(scene.get(), Qt::Widget);
  menu->move(120, 56);
  menu->show();
  scene->resize(420, 300);
  return std::unique_ptr<QWidget>(std::move(scene));
});

}  // namespace
}  // namespace zorvat::display
