/*
 * Builds the order pad window from three parts. A 250-pixel paste panel on the left holds a hint,
 * a text box for codes and quantities, and the resolve, open-file and clear buttons. The grid of
 * resolved lines fills the rest of the width, and a bottom bar holds the summary, "Sepete Ekle"
 * and the close button. Every widget is bound to a state of the THizliSiparis logic.
 */
#include "ui/windows/order_pad_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "basket/order_pad.h"
#include "ui/bindings.h"
#include "ui/grid.h"
#include "ui/icons.h"
#include "ui/look.h"

namespace zorvat {

namespace {

QWidget* PastePanel(THizliSiparis& form, QWidget* owner) {
  auto* panel = new QWidget(owner);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* hint = new QLabel(QString::fromUtf8("Her satıra bir parça kodu ve yanına miktarını yazınız ya da "
                                            "Excel'den, e-postadan yapıştırınız. Miktar yazılmazsa 1 sayılır."),
                          panel);
  hint->setWordWrap(true);
  hint->setFont(look::Tahoma(12));
  layout->addWidget(hint);
  auto* box = new QPlainTextEdit(panel);
  box->setFont(look::Tahoma(13));
  // The placeholder shows sample lines, each a code followed by its quantity.
  box->setPlaceholderText(QString::fromUtf8("BRK-1001    2\n0 986 494 524    4\n8690000012345    1"));
  // With wrapping off, each pasted line stays one visual line, so a code and its quantity are
  // never split across rows.
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  Bind(box, form.kodlar);
  layout->addWidget(box, 1);
  QPushButton* find = WindowButton(form.Coz, panel);
  find->setIcon(IconOfSymbol(Icon::Search));
  layout->addWidget(find);
  auto* more = new QHBoxLayout;
  more->addWidget(WindowButton(form.DosyaAc, panel, 120));
  more->addWidget(WindowButton(form.Temizle, panel, 100));
  layout->addLayout(more);
  return panel;
}

QWidget* BottomBar(THizliSiparis& form, QWidget* owner) {
  auto* bar = new QWidget(owner);
  auto* layout = new QHBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* summary = new QLabel(bar);
  summary->setFont(look::Tahoma(13, true));
  summary->setWordWrap(true);
  Bind(summary, form.ozet);
  // The summary takes stretch 1, which pushes the two buttons to the bar's right end.
  layout->addWidget(summary, 1);
  QPushButton* add = WindowButton(form.SepeteEkle, bar, 170);
  add->setIcon(IconOfSymbol(Icon::Basket));
  add->setFont(look::Tahoma(14, true));
  layout->addWidget(add);
  layout->addWidget(WindowButton(form.Kapat, bar, 110));
  return bar;
}

}  // namespace

OrderPadWindow::OrderPadWindow(THizliSiparis& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13));
  DesignedAt(kDesignSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  auto* body = new QHBoxLayout;
  QWidget* paste = PastePanel(form, this);
  // A fixed width keeps the paste panel narrow, so the grid gets all the width that grows with the
  // window.
  paste->setFixedWidth(250);
  body->addWidget(paste);
  body->addWidget(new Grid(form.liste, this), 1);
  layout->addLayout(body, 1);
  layout->addWidget(BottomBar(form, this));
}

}  // namespace zorvat
