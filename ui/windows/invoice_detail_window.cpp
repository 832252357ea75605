/*
 * Builds the invoice detail window in three stacked parts: the Evrak Bilgileri group with five
 * caption and value pairs, the line grid taking all spare height, and a bottom panel with the
 * buttons at the left and the totals at the right. Each value is bound to a state of
 * Tayrinti_fatura. The starting size comes from the screen the window opens on.
 */
#include "ui/windows/invoice_detail_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "history/invoice_detail.h"
#include "ui/bindings.h"
#include "ui/grid.h"
#include "ui/look.h"
#include "ui/totals_panel.h"

namespace zorvat {

namespace {

// Subtracted from the screen's full width and height. A 1920 by 1080 screen gives a window of 1840
// by 930.
constexpr int kWidthOff = 80;
constexpr int kHeightOff = 150;


// A caption and its value label side by side, in one cell pair of the grid layout.
void AddLine(QGridLayout* layout, int row, int column, const char* baslik, LabelState& state, QWidget* owner) {
  auto* caption = new QLabel(QString::fromUtf8(baslik), owner);
  caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->addWidget(caption, row, column);
  auto* value = new QLabel(owner);
  value->setFont(look::Tahoma(13));
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Bind(value, state);
  layout->addWidget(value, row, column + 1);
}

}  // namespace

InvoiceDetailWindow::InvoiceDetailWindow(Tayrinti_fatura& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13, true));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->addWidget(Header(form));
  layout->addWidget(new Grid(form.cxGridDBTableView1, this), 1);
  layout->addWidget(Bottom(form));

  // Uses the parent's screen when there is a parent, otherwise the primary screen. With no screen
  // at all the window keeps the size its layout gives.
  const QScreen* display = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  if (display != nullptr) {
    const QSize whole = display->geometry().size();
    resize(whole.width() - kWidthOff, whole.height() - kHeightOff);
  }
}

// "Evrak Bilgileri": kind and representative, date and number, days to the due date.
QWidget* InvoiceDetailWindow::Header(Tayrinti_fatura& form) {
  auto* box = new QGroupBox(QStringLiteral("Evrak Bilgileri"), this);
  auto* layout = new QGridLayout(box);
  layout->setContentsMargins(12, 4, 12, 6);
  layout->setHorizontalSpacing(10);
  AddLine(layout, 0, 0, "Evrak Cinsi:", form._evrakcinsi, box);
  AddLine(layout, 1, 0, "Temsilci:", form._saticiadi, box);
  AddLine(layout, 0, 2, "Tarih:", form._tarih, box);
  AddLine(layout, 1, 2, "Evrak No:", form._evrakno, box);
  // Vade (Gün) fills only row 0 of the third pair, so row 1 stays empty there.
  AddLine(layout, 0, 4, "Vade (Gün):", form._vadegun, box);
  // Only the value columns stretch, so the captions keep their natural width.
  for (int column : {1, 3, 5}) layout->setColumnStretch(column, 1);
  return box;
}

// The buttons at the left, the totals at the right.
QWidget* InvoiceDetailWindow::Bottom(Tayrinti_fatura& form) {
  auto* panel = new QWidget(this);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 4, 0, 0);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(WindowButton(form.Button2, panel, 150));
  // The stretch between the two buttons puts Kapat at the bottom of the column.
  buttons->addStretch();
  buttons->addWidget(WindowButton(form.Kapat, panel, 150));
  layout->addLayout(buttons);
  // Pushes the totals to the right edge.
  layout->addStretch(1);
  layout->addWidget(Totals(form, panel));
  return panel;
}

QWidget* InvoiceDetailWindow::Totals(Tayrinti_fatura& form, QWidget* owner) {
  return TotalsPanel({form.aratoplaml, form.indiriml, form.nettutarl, form.vergil, form.geneltoplaml}, owner);
}

}  // namespace zorvat
