// The dealer's logo, drawn: a red badge with a wheel and the name beside it.
#pragma once

#include <QWidget>

namespace zorvat {

class ZorvatLogo : public QWidget {
 public:
  // `light`: light letters for a dark background.
  explicit ZorvatLogo(bool light = false, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kHeight = 64;
  bool light_;
};

}  // namespace zorvat
