#include "ui/windows/stock_detail_window.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "catalogue/stock_detail.h"
#include "ui/async_picture.h"
#include "ui/bindings.h"
#include "ui/icons.h"
#include "ui/look.h"

namespace zorvat {

namespace {

constexpr int kWidth = 662;
constexpr int kHeight = 631;
constexpr int kPictureWidth = 250;
constexpr int kPictureHeight = 190;
constexpr int kDigitSize = 20;       // the figures of the number boxes
const QColor kSlate(47, 62, 79);     // titles and captions
const QColor kFrame(214, 219, 225);  // frames of the panels
const QColor kPictureBackground(250, 251, 252);

void Colour(QWidget* widget, const QColor& colour) {
  QPalette shades = widget->palette();
  shades.setColor(QPalette::WindowText, colour);
  widget->setPalette(shades);
}

// A caption in the dark slate colour, right-aligned before its box.
QLabel* Baslik(const QString& text, QWidget* owner, int extent = 15) {
  auto* label = new QLabel(text, owner);
  label->setFont(look::Tahoma(extent, true));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Colour(label, kSlate);
  return label;
}

// The money boxes look read-only by a style rule on the property: a box that changes it
// takes its look again.
class ReadOnlyLook : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ReadOnlyChange) {
      auto* box = static_cast<QWidget*>(watched);
      box->style()->unpolish(box);
      box->style()->polish(box);
      box->update();
    }
    return false;
  }
};

// A number box with large figures; money boxes have no arrows, the quantity has.
NumberBox* Box(NumberEditState& state, QWidget* owner, bool withArrow = false) {
  auto* box = new NumberBox(owner);
  box->setFont(look::Tahoma(kDigitSize, true));
  // The box's own hint counts the widest number it could hold; the window decides instead.
  box->setMinimumSize(90, 36);
  box->setKeyboardTracking(true);
  if (!withArrow) {
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setProperty("para", true);
    box->installEventFilter(new ReadOnlyLook(box));
  }
  Bind(box, state);
  return box;
}

// The panels' white face with a thin frame.
QFrame* Panel(QWidget* owner) {
  auto* panel = new QFrame(owner);
  panel->setProperty("kart", true);
  panel->setStyleSheet(
      QStringLiteral("QFrame[kart=\"true\"] { background: white; border: 1px solid %1; border-radius: 6px; }")
          .arg(kFrame.name()));
  return panel;
}

// Behind the two pictures: a quiet "no picture" sign while neither has one.
class PictureFrame : public QFrame {
 public:
  explicit PictureFrame(QWidget* owner) : QFrame(owner) {
    setFixedSize(kPictureWidth, kPictureHeight);
    setObjectName("resim");
    setStyleSheet(QStringLiteral("QFrame#resim { background: %1; border: 1px solid %2; border-radius: 4px; }")
                      .arg(kPictureBackground.name(), kFrame.name()));
  }
  void Pictures(QLabel* alt, QLabel* top) {
    alt_ = alt;
    top_ = top;
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    if ((alt_ && !alt_->pixmap().isNull()) || (top_ && !top_->pixmap().isNull())) return;
    QPainter p(this);
    const QPixmap icon = SymbolPicture(Icon::Picture, 48);
    p.setOpacity(0.35);
    p.drawPixmap((width() - icon.width()) / 2, height() / 2 - icon.height(), icon);
    p.setOpacity(1);
    p.setPen(QColor(150, 158, 168));
    p.setFont(look::Tahoma(12));
    p.drawText(QRect(0, height() / 2 + 6, width(), 20), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Resim yok"));
  }

 private:
  QLabel* alt_ = nullptr;
  QLabel* top_ = nullptr;
};

struct InfoLine {
  const char* baslik;
  LabelState Tstokayarinti::*value;
};

// sLabel1 ... sLabel5 and the values the opener sets.
const InfoLine kInfoLines[] = {
    {"Barkod:", &Tstokayarinti::barkod}, {"Açıklama:", &Tstokayarinti::adi}, {"Finish Kod:", &Tstokayarinti::finishkod},
    {"Marka:", &Tstokayarinti::marka},   {"Model:", &Tstokayarinti::model},
};

}  // namespace

StockDetailWindow::StockDetailWindow(Tstokayarinti& form, QWidget* parent) : FormWindow(form, parent), form_(form) {
  setFont(look::Tahoma(13));
  resize(kWidth, kHeight);
  // The money boxes get a flat face of their own; the quantity keeps the style's spin box
  // with its arrows. NumberBox has no meta-object of its own, hence the property.
  setStyleSheet(QStringLiteral(
      "QAbstractSpinBox[para=\"true\"] { border: 1px solid #c3cad3; border-radius: 4px; padding: 1px 8px;"
      " background: white; color: #1f2933; selection-background-color: rgb(196, 30, 36); }"
      "QAbstractSpinBox[para=\"true\"]:focus { border: 1px solid rgb(196, 30, 36); }"
      "QAbstractSpinBox[para=\"true\"][readOnly=\"true\"] { background: #f3f5f7; color: #2f3e4f; }"
      "QAbstractSpinBox#geneltutar { color: rgb(196, 30, 36); }"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 14, 14, 12);
  layout->setSpacing(10);
  layout->addWidget(TopPanel());
  layout->addWidget(RatePanel());
  layout->addWidget(AmountPanel(), 1);

  auto* alt = new QHBoxLayout;
  alt->setSpacing(10);
  auto* add = new QPushButton(this);
  add->setIcon(IconOfSymbol(Icon::Basket));
  add->setIconSize(QSize(22, 22));
  add->setFont(look::Tahoma(15, true));
  add->setMinimumSize(170, 42);
  add->setStyleSheet(QStringLiteral(
      "QPushButton { background: rgb(196, 30, 36); color: white; border: none; border-radius: 5px; padding: 0 16px; }"
      "QPushButton:hover { background: rgb(214, 44, 50); }"
      "QPushButton:pressed { background: rgb(160, 22, 28); }"
      "QPushButton:focus { border: 2px solid rgb(120, 14, 18); }"));
  auto* cancel = new QPushButton(this);
  cancel->setFont(look::Tahoma(15));
  cancel->setMinimumSize(120, 42);
  for (QPushButton* button : {add, cancel}) button->setAutoDefault(false);
  Bind(add, form.ParcaliTus1);
  Bind(cancel, form.ParcaliTus2);
  // The offer of equivalents in stock, on the left, away from the add button.
  auto* equivalents = new QPushButton(this);
  equivalents->setFont(look::Tahoma(13, true));
  equivalents->setMinimumHeight(42);
  equivalents->setAutoDefault(false);
  equivalents->setStyleSheet(QStringLiteral("QPushButton { color: rgb(196, 30, 36); }"));
  Bind(equivalents, form.muadil);
  alt->addWidget(equivalents);
  alt->addStretch();
  alt->addWidget(cancel);
  alt->addWidget(add);
  layout->addLayout(alt);
}

// The part: its picture on the left, code, description, cross-reference code, brand and
// model on the right.
QWidget* StockDetailWindow::TopPanel() {
  QFrame* panel = Panel(this);
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(10, 10, 12, 10);
  layout->setSpacing(16);

  auto* frame = new PictureFrame(panel);
  auto* top = new QGridLayout(frame);
  top->setContentsMargins(4, 4, 4, 4);
  // Image1 holds the server's picture; AsyncResim1 lies over it, transparent, and shows the
  // web server's picture when one arrives.
  auto* picture = new ProportionalPicture(frame);
  auto* webPicture = new TAsyncResim(frame);
  top->addWidget(picture, 0, 0);
  top->addWidget(webPicture, 0, 0);
  frame->Pictures(picture, webPicture);
  Bind(static_cast<QLabel*>(picture), form_.Image1);
  Bind(webPicture, form_.AsyncResim1);
  layout->addWidget(frame, 0, Qt::AlignTop);

  auto* infos = new QGridLayout;
  infos->setHorizontalSpacing(10);
  infos->setVerticalSpacing(8);
  infos->setColumnStretch(1, 1);
  infos->setRowStretch(0, 1);
  int line = 1;
  for (const InfoLine& bilgi : kInfoLines) {
    auto* baslik = Baslik(QString::fromUtf8(bilgi.baslik), panel, 13);
    infos->addWidget(baslik, line, 0);
    auto* value = new QLabel(panel);
    value->setWordWrap(true);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setFont(look::Tahoma(bilgi.value == &Tstokayarinti::adi ? 16 : 14, bilgi.value == &Tstokayarinti::adi));
    if (bilgi.value == &Tstokayarinti::barkod) {
      value->setFont(look::Tahoma(18, true));
      Colour(value, look::kRedHeader);
    }
    Bind(value, form_.*bilgi.value);
    infos->addWidget(value, line, 1);
    ++line;
  }
  infos->setRowStretch(line, 1);
  layout->addLayout(infos, 1);
  return panel;
}

// GridPanel2: the four chained discount rates, shown to sales representatives.
QWidget* StockDetailWindow::RatePanel() {
  QFrame* panel = Panel(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(12, 8, 12, 10);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(4);
  struct Oran {
    const char* baslik;
    NumberEditState& state;
  } const rates[] = {
      {"İsk", form_.edindirim1}, {"İsk2", form_.edindirim2}, {"İsk3", form_.edindirim3}, {"İsk4", form_.edindirim4}};
  for (int i = 0; i < 4; ++i) {
    auto* baslik = Baslik(QString::fromUtf8(rates[i].baslik), panel, 13);
    baslik->setAlignment(Qt::AlignCenter);
    grid->addWidget(baslik, 0, i);
    grid->addWidget(Box(rates[i].state, panel), 1, i);
    grid->setColumnStretch(i, 1);
  }
  Bind(static_cast<QWidget*>(panel), form_.GridPanel2);
  return panel;
}

// Quantity, price, discount, VAT-inclusive unit price and the line total.
QWidget* StockDetailWindow::AmountPanel() {
  QFrame* panel = Panel(this);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(20, 12, 20, 12);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(8);
  // The captions and boxes stand in the middle of the panel.
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(3, 1);
  grid->setColumnMinimumWidth(2, 280);

  // The form stands in the middle of whatever height the panel has.
  grid->setRowStretch(0, 1);
  int line = 1;
  const auto add = [&](QLabel* baslik, NumberBox* box) {
    grid->addWidget(baslik, line, 1);
    grid->addWidget(box, line, 2);
    ++line;
  };
  quantity_ = Box(form_.adet, panel, true);
  add(Baslik(QStringLiteral("Adet:"), panel), quantity_);

  auto* priceCaption = Baslik({}, panel);
  Bind(priceCaption, form_.Label2);
  add(priceCaption, Box(form_.birimfiyat, panel));

  auto* discountCaption = Baslik({}, panel);
  Bind(discountCaption, form_.indirimoran);
  add(discountCaption, Box(form_.indtutar, panel));

  add(Baslik(QStringLiteral("KDV Dahil:"), panel), Box(form_.kdvdahiltutar, panel));

  auto* amount = Box(form_.geneltutar, panel);
  amount->setFont(look::Tahoma(kDigitSize + 2, true));
  auto* amountCaption = Baslik(QStringLiteral("Tutar:"), panel, 17);
  add(amountCaption, amount);
  grid->setRowStretch(line, 1);
  return panel;
}

void StockDetailWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    activated_ = false;
    form_.FormShow();
    if (isWindow()) {
      if (const QScreen* display = screen()) {
        QRect alan = frameGeometry();
        alan.moveCenter(display->availableGeometry().center());
        move(alan.topLeft());
      }
    }
  }
  FormWindow::showEvent(event);
}

bool StockDetailWindow::event(QEvent* event) {
  const bool result = FormWindow::event(event);
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    form_.FormActivate();
    quantity_->selectAll();
  }
  return result;
}

}  // namespace zorvat
