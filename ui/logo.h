// The dealer's logo, drawn: a red badge with a wheel and the name beside it.
#pragma once

#include <QWidget>

namespace zorvat {

class ZorvatLogo : public QWidget {
 public:
  // `acik`: light letters for a dark background.
  explicit ZorvatLogo(bool isOpen = false, QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  static constexpr int kHeight = 64;
  bool open_;
};

}  // namespace zorvat
