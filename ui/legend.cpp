/*
 * Builds the status legend row: a bold caption, then for each kItems entry an 18-pixel status
 * picture followed by its text. Everything sits left-aligned in a fixed-height horizontal layout.
 */
#include "ui/legend.h"

#include <QHBoxLayout>
#include <QLabel>

#include "ui/icons.h"
#include "ui/look.h"

namespace zorvat {

namespace {

struct LegendItem {
  Icon icon;
  const char* text;
};

// The order here is the order on screen. The spaces around each text make the gaps between
// entries, because the layout's own spacing is only 2 px.
constexpr LegendItem kItems[] = {
    {Icon::StatusInStock, " Stok mevcut  "},
    {Icon::StatusPhone, " Telefon Açınız  "},
    {Icon::StatusOnTheWay, " Yolda  "},
    {Icon::StatusSupply, " Tedarik Sürecinde "},
    {Icon::StatusSpecialOrder, " Özel Sipariş  "},
    {Icon::StatusNone, " Yok  "},
};

// A bold 11-pixel label in the legend colour, set through its palette's WindowText role.
QLabel* Label(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(look::Tahoma(11, true));
  QPalette shades = label->palette();
  shades.setColor(QPalette::WindowText, look::kLegendText);
  label->setPalette(shades);
  return label;
}

}  // namespace

StateDescription::StateDescription(QWidget* parent) : QWidget(parent) {
  setFixedHeight(27);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 0, 8, 0);
  layout->setSpacing(2);
  layout->addWidget(Label(QStringLiteral("Durum Açıklaması:    "), this));
  for (const LegendItem& entry : kItems) {
    auto* icon = new QLabel(this);
    icon->setPixmap(SymbolPicture(entry.icon, 18));
    layout->addWidget(icon);
    layout->addWidget(Label(QString::fromUtf8(entry.text), this));
  }
  // The stretch takes the spare width, so the items stay packed on the left.
  layout->addStretch();
}

}  // namespace zorvat
