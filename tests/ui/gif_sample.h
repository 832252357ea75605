// Small GIF pictures for the tests: two colours, every pixel its own code, so that no
// compression is needed to write one.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

namespace zorvat::test {

// A GIF of the two-colour picture: pixels darker than mid-grey take the second colour.
inline QByteArray TwoColourGif(const QImage& picture, QColor background = Qt::white, QColor ink = Qt::black) {
  QByteArray gif("GIF89a");
  const auto add16 = [&gif](int value) {
    gif.append(static_cast<char>(value & 0xFF));
    gif.append(static_cast<char>((value >> 8) & 0xFF));
  };
  add16(picture.width());
  add16(picture.height());
  gif.append(static_cast<char>(0x80));  // a global table of two colours
  gif.append('\0');
  gif.append('\0');
  for (const QColor& colour : {background, ink}) {
    gif.append(static_cast<char>(colour.red()));
    gif.append(static_cast<char>(colour.green()));
    gif.append(static_cast<char>(colour.blue()));
  }
  gif.append(',');
  add16(0);
  add16(0);
  add16(picture.width());
  add16(picture.height());
  gif.append('\0');
  gif.append('\2');  // LZW minimum code size

  // Codes of three bits: a clear code before every second pixel keeps the table so small
  // that the code width never grows.
  constexpr int kClear = 4;
  constexpr int kSon = 5;
  QByteArray data;
  unsigned int tampon = 0;
  int bits = 0;
  const auto kod = [&](int value) {
    tampon |= static_cast<unsigned int>(value) << bits;
    bits += 3;
    while (bits >= 8) {
      data.append(static_cast<char>(tampon & 0xFF));
      tampon >>= 8;
      bits -= 8;
    }
  };
  int sira = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x, ++sira) {
      if (sira % 2 == 0) kod(kClear);
      kod(qGray(picture.pixel(x, y)) < 128 ? 1 : 0);
    }
  }
  kod(kSon);
  if (bits > 0) data.append(static_cast<char>(tampon & 0xFF));
  for (qsizetype press = 0; press < data.size(); press += 255) {
    const QByteArray part = data.mid(press, 255);
    gif.append(static_cast<char>(part.size()));
    gif.append(part);
  }
  gif.append('\0');
  gif.append(';');
  return gif;
}

// A blank GIF of the size.
inline QByteArray EmptyGif(int widthPx, int heightPx) {
  QImage picture(widthPx, heightPx, QImage::Format_RGB32);
  picture.fill(Qt::white);
  return TwoColourGif(picture);
}

}  // namespace zorvat::test
