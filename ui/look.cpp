/*
 * Sets up the application's look in one call, Apply, and offers font and panel helpers. Apply
 * registers font fallbacks, the Fusion style, the light palette and the default font, then
 * installs the Turkish texts. The font helpers always size by pixels, so a given size is the same
 * number of pixels on every screen.
 */
#include "ui/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleFactory>

#include "ui/turkish_texts.h"

namespace zorvat::look {

namespace {

// Where the Windows fonts are missing, the closest shapes that Linux machines have.
void PlaceTexts() {
  // Substitutions are added only when the family is missing, so a machine that has the family
  // keeps it. The listed families are tried in order.
  if (!QFontDatabase::hasFamily("Tahoma")) QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Verdana"});
  if (!QFontDatabase::hasFamily("Arial"))
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "Helvetica"});
}

QPalette LightPalette() {
  QPalette shades;
  shades.setColor(QPalette::Window, QColor(245, 246, 248));
  shades.setColor(QPalette::WindowText, QColor(33, 37, 41));
  shades.setColor(QPalette::Base, Qt::white);
  // Views that paint alternating row colours use AlternateBase for every other row.
  shades.setColor(QPalette::AlternateBase, kLightGrey);
  shades.setColor(QPalette::Text, QColor(33, 37, 41));
  shades.setColor(QPalette::Button, QColor(236, 238, 241));
  shades.setColor(QPalette::ButtonText, QColor(33, 37, 41));
  // Selections show in the header red with white text.
  shades.setColor(QPalette::Highlight, kRedHeader);
  shades.setColor(QPalette::HighlightedText, Qt::white);
  shades.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  shades.setColor(QPalette::ToolTipText, Qt::black);
  // Disabled text is greyed in every role that draws text.
  shades.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 140, 140));
  shades.setColor(QPalette::Disabled, QPalette::WindowText, QColor(140, 140, 140));
  shades.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(140, 140, 140));
  return shades;
}

}  // namespace

QFont Tahoma(int pixelSize, bool bold) {
  QFont textFont("Tahoma");
  textFont.setPixelSize(pixelSize);
  textFont.setBold(bold);
  return textFont;
}

QFont Arial(int pixelSize, bool bold) {
  QFont textFont("Arial");
  textFont.setPixelSize(pixelSize);
  textFont.setBold(bold);
  return textFont;
}

void Apply(QApplication& application) {
  PlaceTexts();
  // The style is set before the palette, because switching the application style resets the
  // palette to its defaults. Applying the light palette afterwards makes it the one that stays.
  application.setStyle(QStyleFactory::create("Fusion"));
  application.setPalette(LightPalette());
  application.setFont(Tahoma(13));
  InstallTurkishTexts(application);
}

QWidget* ColouredPanel(int height, QColor colour, QWidget* owner) {
  auto* panel = new QWidget(owner);
  panel->setFixedHeight(height);
  // A plain QWidget paints no background unless autoFillBackground is on. With it on, the
  // palette's Window colour fills the strip.
  panel->setAutoFillBackground(true);
  QPalette shades = panel->palette();
  shades.setColor(QPalette::Window, colour);
  panel->setPalette(shades);
  return panel;
}

}  // namespace zorvat::look
