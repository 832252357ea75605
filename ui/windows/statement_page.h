// The page "Cari Ekstre": the statement's grid under its chart, which "Hesap Grafiği" shows
// or hides.
#pragma once

#include <QWidget>

namespace zorvat {

class StatementPage;

class StatementPageView : public QWidget {
 public:
  explicit StatementPageView(StatementPage& page, QWidget* parent = nullptr);
};

}  // namespace zorvat
