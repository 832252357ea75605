/*
 * Draws the program's vector pictures with QPainter. SymbolPicture makes a transparent square
 * pixmap, scales the painter from the 20-unit design grid to the requested extent and hands it to
 * Draw. Draw's switch picks the helpers for one Icon; every helper works in grid units and sets
 * its own pen and brush before drawing. IconOfSymbol repeats this at several sizes and gathers the
 * results in one QIcon. Nothing is cached, so each call paints anew.
 */
#include "ui/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace zorvat {

namespace {

// Every picture is drawn on a 20 × 20 grid and scaled.
constexpr qreal kGrid = 20;

const QColor kGreen(46, 160, 67);
const QColor kRed(200, 40, 40);
const QColor kBlue(30, 110, 200);
const QColor kOrange(235, 140, 20);
const QColor kPurple(130, 70, 170);
const QColor kSari(214, 168, 0);
const QColor kGrey(110, 118, 129);
const QColor kGold(242, 183, 5);

QPen WhitePen(qreal thickness = 2.2) { return QPen(Qt::white, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A filled disc with a one-unit margin on every side, so its antialiased edge is not cut off at
// the pixmap border.
void Circle(QPainter& p, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QRectF(1, 1, 18, 18));
}

void Tick(QPainter& p, const QPen& pen) {
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(5.5, 10.5), QPointF(8.5, 13.5), QPointF(14.5, 6.5)}));
}

// Two crossing diagonals between (6.5, 6.5) and (13.5, 13.5). Only the pen is set, because lines
// ignore the brush.
void Carpi(QPainter& p, const QPen& pen) {
  p.setPen(pen);
  p.drawLine(QPointF(6.5, 6.5), QPointF(13.5, 13.5));
  p.drawLine(QPointF(13.5, 6.5), QPointF(6.5, 13.5));
}

// Builds a ten-point outline for a five-pointed star. Even points lie on radius dis and odd ones
// on inner, every 36 degrees, starting at -90 degrees; that start points up because y grows
// downwards. Example: for centre (10, 10.5) and dis 6.5, the first point is (10, 4). The next
// point, on inner 2.8 at -54 degrees, is about (11.65, 8.23).
QPainterPath Star(QPointF centre, qreal dis, qreal inner) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const qreal r = i % 2 == 0 ? dis : inner;
    const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    if (i == 0)
      path.moveTo(point);
    else
      path.lineTo(point);
  }
  // Closing draws the last edge back to the top point when the star is stroked, as the New picture
  // is.
  path.closeSubpath();
  return path;
}

// Draws a ring of radius 5 around (10, 10), then two hands from the centre: one straight up and
// one down to the right.
void Saat(QPainter& p, const QPen& pen) {
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(5, 5, 10, 10));
  p.drawLine(QPointF(10, 10), QPointF(10, 7));
  p.drawLine(QPointF(10, 10), QPointF(12.5, 11.5));
}

// A closed handset outline of curves and straight steps, filled white without a pen, drawn on
// whatever disc the caller painted.
void Phone(QPainter& p) {
  QPainterPath handset;
  handset.moveTo(6, 6);
  handset.cubicTo(5, 11, 9, 15, 14, 14);
  handset.lineTo(14, 12);
  handset.lineTo(11.5, 11);
  handset.lineTo(10.5, 12);
  handset.cubicTo(9, 11.5, 8.5, 11, 8, 9.5);
  handset.lineTo(9, 8.5);
  handset.lineTo(8, 6);
  handset.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(handset);
}

// Draws the white body and cab first, then the dark wheels last, so the wheels sit over the bottom
// edge of the body.
void Truck(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4, 7, 7.5, 5.5));
  p.drawPolygon(QPolygonF({QPointF(12, 9), QPointF(14.5, 9), QPointF(16, 11), QPointF(16, 12.5), QPointF(12, 12.5)}));
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(QRectF(5.2, 12, 3, 3));
  p.drawEllipse(QRectF(12.2, 12, 3, 3));
}

void Box(QPainter& p, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(2, 3, 16, 14), 3, 3);
}

// A tag pointing left, with the text centred in its square part (x 7 to 18) in bold 9-unit type.
// The font change lasts only for this painter, which belongs to one picture.
void Label(QPainter& p, const QColor& colour, const QString& text) {
  QPainterPath path;
  path.moveTo(2, 10);
  path.lineTo(8, 3);
  path.lineTo(18, 3);
  path.lineTo(18, 17);
  path.lineTo(8, 17);
  path.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(path);
  p.setPen(Qt::white);
  QFont textFont = p.font();
  textFont.setPixelSize(9);
  textFont.setBold(true);
  p.setFont(textFont);
  p.drawText(QRectF(7, 3, 11, 14), Qt::AlignCenter, text);
}

// The text is centred on the whole 20-unit grid, over the disc, in bold 11-unit type.
void Letter(QPainter& p, const QColor& colour, const QString& text) {
  Circle(p, colour);
  p.setPen(Qt::white);
  QFont textFont = p.font();
  textFont.setPixelSize(11);
  textFont.setBold(true);
  p.setFont(textFont);
  p.drawText(QRectF(0, 0, kGrid, kGrid), Qt::AlignCenter, text);
}

// Draws three rows at y 5, 10 and 15, each a dot at x 3.5 and a line from x 7 to x 17. The round
// cap makes drawPoint come out as a round dot.
void Lines(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
  for (qreal y : {5.0, 10.0, 15.0}) {
    p.drawPoint(QPointF(3.5, y));
    p.drawLine(QPointF(7, y), QPointF(17, y));
  }
}

// An open outline drawn as one polyline, then two wheels filled with the same colour.
void BasketPage(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(
      QPolygonF({QPointF(1.5, 3), QPointF(4.5, 3), QPointF(7, 13), QPointF(16, 13), QPointF(18, 6), QPointF(5.5, 6)}));
  p.setBrush(colour);
  p.drawEllipse(QRectF(6.5, 15, 2.5, 2.5));
  p.drawEllipse(QRectF(13.5, 15, 2.5, 2.5));
}

// A white page with a coloured border and four text rules spaced 3 units apart.
void Document(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour, 1.6));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(4, 2, 12, 16), 1.5, 1.5);
  for (qreal y : {6.0, 9.0, 12.0, 15.0}) p.drawLine(QPointF(6.5, y), QPointF(13.5, y));
}

void Magnifier(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(3, 3, 10, 10));
  p.drawLine(QPointF(11.5, 11.5), QPointF(17, 17));
}

// Draws a chevron spanning y 4 to 16 with its tip at y 10. toLeft true points it left; false
// points it right.
void Ok(QPainter& p, const QColor& colour, bool toLeft) {
  p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (toLeft) {
    p.drawPolyline(QPolygonF({QPointF(12, 4), QPointF(6, 10), QPointF(12, 16)}));
  } else {
    p.drawPolyline(QPolygonF({QPointF(8, 4), QPointF(14, 10), QPointF(8, 16)}));
  }
}

// A white rectangle with the flap drawn as a V from both top corners down to (10, 11.5).
void Envelope(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(2, 5, 16, 11));
  p.drawPolyline(QPolygonF({QPointF(2, 5), QPointF(10, 11.5), QPointF(18, 5)}));
}

// The dark band and the chip are drawn after the body, so they lie on top of it.
void Card(QPainter& p, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(2, 4, 16, 12), 2, 2);
  p.setBrush(QColor(40, 40, 40));
  p.drawRect(QRectF(2, 6.5, 16, 2.5));
  p.setBrush(kGold);
  p.drawRect(QRectF(4, 11, 4, 3));
}

// Draws three overlapping ellipses bottom first (y 13, 9.5, then 6), so each upper one covers the
// one below. Each is outlined in a darker shade of the same colour.
void Amounts(QPainter& p, const QColor& colour) {
  p.setPen(QPen(colour.darker(130), 1));
  p.setBrush(colour);
  for (qreal y : {13.0, 9.5, 6.0}) p.drawEllipse(QRectF(4, y, 12, 5));
}

void Announcement(QPainter& p, const QColor& colour) {
  QPainterPath balloon;
  balloon.addRoundedRect(QRectF(2, 2, 16, 12), 3, 3);
  balloon.moveTo(6, 13);
  balloon.lineTo(5, 18);
  balloon.lineTo(10, 13);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // simplified() merges the rounded box and the tail into one outline. Left as two overlapping
  // subpaths under the path's default odd-even fill, their overlap between y 13 and 14 would be
  // painted empty.
  p.drawPath(balloon.simplified());
  // A white mark inside the balloon: a line from y 4.5 to 8.5 and a dot at y 11.3.
  p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 4.5), QPointF(10, 8.5));
  p.drawPoint(QPointF(10, 11.3));
}

// Every enumerator has a case that returns; Icon::None draws nothing and leaves the pixmap fully
// transparent. Enumerators that share a picture are stacked: New with NewStock, and Campaign with
// CampaignStock.
void Draw(QPainter& p, Icon icon) {
  switch (icon) {
    case Icon::None:
      return;
    case Icon::StatusNone:
      Circle(p, kRed);
      Carpi(p, WhitePen());
      return;
    case Icon::StatusInStock:
      Circle(p, kGreen);
      Tick(p, WhitePen());
      return;
    case Icon::StatusPhone:
      Circle(p, kBlue);
      Phone(p);
      return;
    case Icon::StatusOnTheWay:
      Circle(p, kOrange);
      Truck(p);
      return;
    case Icon::StatusSpecialOrder:
      Circle(p, kPurple);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      // A star with outer radius 6.5 and inner radius 2.8 around (10, 10.5), so it stays inside
      // the disc of radius 9.
      p.drawPath(Star(QPointF(10, 10.5), 6.5, 2.8));
      return;
    case Icon::StatusSupply:
      Circle(p, kSari);
      Saat(p, WhitePen(1.8));
      return;
    case Icon::InStock:
      Box(p, kGreen);
      Tick(p, WhitePen());
      return;
    case Icon::OutOfStock:
      Box(p, kGrey);
      Carpi(p, WhitePen());
      return;
    // Draws the body and the raised top, then the lens as two discs: a white one and then a
    // smaller dark one, which leaves a white ring.
    case Icon::Picture:
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(70, 80, 95));
      p.drawRoundedRect(QRectF(2, 5, 16, 12), 2, 2);
      p.drawRect(QRectF(7, 3, 6, 3));
      p.setBrush(Qt::white);
      p.drawEllipse(QRectF(6, 7.5, 8, 8));
      p.setBrush(QColor(70, 80, 95));
      p.drawEllipse(QRectF(8, 9.5, 4, 4));
      return;
    case Icon::New:
    case Icon::NewStock:
      // Unlike the status pictures, this star fills almost the whole grid (radius 9) and has a
      // darker one-unit outline.
      p.setPen(QPen(QColor(200, 130, 0), 1));
      p.setBrush(kGold);
      p.drawPath(Star(QPointF(10, 10.8), 9, 4));
      return;
    case Icon::Campaign:
    case Icon::CampaignStock:
      Label(p, kRed, "%");
      return;
    case Icon::Yes:
      Tick(p, QPen(kGreen, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      return;
    case Icon::StockList:
      Lines(p, kBlue);
      return;
    case Icon::Basket:
      BasketPage(p, kOrange);
      return;
    case Icon::PreviousOrders:
      Circle(p, kPurple);
      Saat(p, WhitePen(1.8));
      return;
    case Icon::AccountStatement:
      Document(p, kBlue);
      return;
    case Icon::Announcements:
      Announcement(p, kOrange);
      return;
    case Icon::Balances:
      Amounts(p, kGold);
      return;
    case Icon::OnlinePayment:
      Card(p, kBlue);
      return;
    case Icon::Contact:
      Envelope(p, kGreen);
      return;
    case Icon::Search:
      Magnifier(p, QColor(60, 60, 60));
      return;
    case Icon::Clear:
      Carpi(p, QPen(kRed, 2.6, Qt::SolidLine, Qt::RoundCap));
      return;
    case Icon::Previous:
      Ok(p, QColor(60, 60, 60), true);
      return;
    case Icon::Next:
      Ok(p, QColor(60, 60, 60), false);
      return;
    case Icon::Menu:
      Letter(p, kRed, "\u2261");
      return;
  }
}

}  // namespace

// Makes an extent × extent pixmap; the painter's scale maps the 20-unit grid onto it. Example:
// extent 16 gives a factor of 0.8, so the disc at (1, 1, 18, 18) lands on (0.8, 0.8, 14.4, 14.4)
// px. The pixmap is filled transparent first, because a new QPixmap's contents are undefined.
QPixmap SymbolPicture(Icon icon, int extent) {
  QPixmap picture(extent, extent);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(extent / kGrid, extent / kGrid);
  Draw(p, icon);
  return picture;
}

QIcon IconOfSymbol(Icon icon) {
  QIcon ikon;
  // Adds one pixmap per common size, so QIcon uses a picture drawn at or near the size it needs
  // instead of scaling a single bitmap.
  for (int extent : {16, 20, 24, 32, 48}) ikon.addPixmap(SymbolPicture(icon, extent));
  return ikon;
}

}  // namespace zorvat
