/*
 * Paints a logo by hand: a rounded red badge holding a wheel, with a large name line and a small
 * footer line of text to its right. sizeHint measures both lines at the fixed design height
 * kHeight. paintEvent scales everything from the widget's actual height.
 */
#include "ui/logo.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/look.h"

namespace zorvat {

namespace {

const QString kAd = QStringLiteral("ZORVAT OTO");
const QString kFooterText = QStringLiteral("YEDEK PARÇA  •  B2B SİPARİŞ");

// Font sizes follow the height and are truncated to whole pixels. At 64 px the name is 26 px (64 ×
// 0.42 = 26.88) and the footer 12 px.
QFont NameText(int heightPx) { return look::Arial(static_cast<int>(heightPx * 0.42), true); }
QFont FooterText(int heightPx) { return look::Arial(static_cast<int>(heightPx * 0.2), true); }

}  // namespace

ZorvatLogo::ZorvatLogo(bool light, QWidget* parent) : QWidget(parent), light_(light) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The badge, a gap and the wider of the two lines of text.
QSize ZorvatLogo::sizeHint() const {
  // Both lines share the left edge, so the wider one decides the text width.
  const int text = std::max(QFontMetrics(NameText(kHeight)).horizontalAdvance(kAd),
                            QFontMetrics(FooterText(kHeight)).horizontalAdvance(kFooterText));
  // The width adds the badge (as wide as the height), a 10 px gap, the text and 4 px of spare room
  // at the right.
  return {kHeight + 10 + text + 4, kHeight};
}

void ZorvatLogo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int heightPx = height();
  // A square badge with a 2 px margin, 60 × 60 at height 64.
  const QRectF badge(2, 2, heightPx - 4, heightPx - 4);
  p.setPen(Qt::NoPen);
  p.setBrush(look::kRedHeader);
  p.drawRoundedRect(badge, 10, 10);

  // A wheel: tyre, rim and five spokes.
  const QPointF centre = badge.center();
  // The wheel radius is 0.34 of the badge width, 20.4 at height 64; the tyre pen is 0.28 of that
  // radius.
  const double r = badge.width() * 0.34;
  p.setPen(QPen(Qt::white, r * 0.28));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, r, r);
  p.setPen(QPen(Qt::white, r * 0.12, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 5; ++i) {
    // Draws five spokes 72 degrees apart, the first pointing straight up, each reaching 0.8 of the
    // radius.
    const double angle = i * 2 * M_PI / 5 - M_PI / 2;
    p.drawLine(centre, centre + QPointF(std::cos(angle), std::sin(angle)) * r * 0.8);
  }
  p.setBrush(Qt::white);
  p.drawEllipse(centre, r * 0.18, r * 0.18);

  // Without light, the name is red and the footer dark grey; with light, both are white.
  const QColor textColour = light_ ? QColor(Qt::white) : QColor(40, 44, 52);
  const QRectF text(badge.right() + 10, 0, width() - badge.right() - 10, heightPx);
  p.setFont(NameText(heightPx));
  p.setPen(light_ ? QColor(Qt::white) : look::kRedHeader);
  // The name sits on the bottom of the upper 62% of the height. The footer starts at 64% of the
  // height, so the two lines do not overlap.
  p.drawText(text.adjusted(0, 0, 0, -heightPx * 0.38), Qt::AlignLeft | Qt::AlignBottom, kAd);
  p.setFont(FooterText(heightPx));
  p.setPen(textColour);
  p.drawText(text.adjusted(2, heightPx * 0.64, 0, 0), Qt::AlignLeft | Qt::AlignTop, kFooterText);
}

}  // namespace zorvat
