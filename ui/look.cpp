#include "ui/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QStyleFactory>

namespace zorvat::look {

namespace {

// Where the Windows fonts are missing, the closest shapes that Linux machines have.
void PlaceTexts() {
  if (!QFontDatabase::hasFamily("Tahoma")) QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Verdana"});
  if (!QFontDatabase::hasFamily("Arial"))
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "Helvetica"});
}

QPalette LightPalette() {
  QPalette tabPalette;
  tabPalette.setColor(QPalette::Window, QColor(245, 246, 248));
  tabPalette.setColor(QPalette::WindowText, QColor(33, 37, 41));
  tabPalette.setColor(QPalette::Base, Qt::white);
  tabPalette.setColor(QPalette::AlternateBase, kLightGrey);
  tabPalette.setColor(QPalette::Text, QColor(33, 37, 41));
  tabPalette.setColor(QPalette::Button, QColor(236, 238, 241));
  tabPalette.setColor(QPalette::ButtonText, QColor(33, 37, 41));
  tabPalette.setColor(QPalette::Highlight, kRedHeader);
  tabPalette.setColor(QPalette::HighlightedText, Qt::white);
  tabPalette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  tabPalette.setColor(QPalette::ToolTipText, Qt::black);
  tabPalette.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 140, 140));
  tabPalette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(140, 140, 140));
  tabPalette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(140, 140, 140));
  return tabPalette;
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
  application.setStyle(QStyleFactory::create("Fusion"));
  application.setPalette(LightPalette());
  application.setFont(Tahoma(13));
}

}  // namespace zorvat::look
