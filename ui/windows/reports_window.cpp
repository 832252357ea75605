#include "ui/windows/reports_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "account/reports_window.h"
#include "ui/bindings.h"
#include "ui/grid.h"
#include "ui/look.h"
#include "ui/tabs.h"

namespace zorvat {

namespace {

// The range of dates and "Göster", in one row over the tabs.
QLayout* DateRow(Traporform& form, QWidget* owner) {
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(owner);
  Bind(label, form.Label1);
  row->addWidget(label);
  row->addWidget(DatePicker(form.tarih1, owner));
  row->addWidget(DatePicker(form.tarih2, owner));
  row->addWidget(WindowButton(form.Button1, owner));
  row->addStretch();
  return row;
}

// A tab's page, which bears the tab sheet's name, holding the grid, which bears its view's.
QWidget* GridPage(GridView& view) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new Grid(view, page));
  return page;
}

}  // namespace

ReportsWindow::ReportsWindow(Traporform& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13, true));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setWindowState(Qt::WindowMaximized);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addLayout(DateRow(form, this));
  auto* pages = new PageControl(form.PageControl1, this);
  pages->AddPage(GridPage(form.cxGrid1DBTableView1));
  pages->AddPage(GridPage(form.cxGridDBTableView1));
  layout->addWidget(pages, 1);
}

}  // namespace zorvat
