// The page control of the windows: tabs 130 × 50 that wrap into rows, each drawn by the tab
// painter with its picture, its title and, for a caption "count=title" with a count above
// 0, the count in red at the top right.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <vector>

#include "controls/controls.h"

class QStackedWidget;

namespace zorvat {

// The tab painter every tab bar of the program draws with.
class TTabColorControlStyleHook {
 public:
  enum class State { Normal, Hot, Selected };

  struct Tab {
    QString baslik;  // the caption, possibly "count=title"
    QPixmap picture;
    State state = State::Normal;
    QRect alan;
    bool topRow = true;  // in the row next to the pages
  };

  // Draws one tab. A caption whose count is not a whole number draws as its title alone.
  static void Draw(QPainter& p, const Tab& tab, const QFont& font);
};

// A tab bar whose tabs wrap into as many rows as its width needs.
class TabBar : public QWidget {
 public:
  static constexpr int kTabWidth = 130;
  static constexpr int kTabHeight = 50;

  TabBar(PageControlState& state, QWidget* parent = nullptr);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The tab of the page under the point; -1 when none.
  int SkipTab(QPoint point) const;
  // Where the page's tab stands; empty when its tab is hidden.
  QRect TabArea(int page) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<int> VisiblePages() const;
  int TabToLineStart(int width) const;

  PageControlState& state_;
  int hot_ = -1;
};

// The page control: the tab bar over the pages, bound to its state both ways. It is named
// after its state, each page's contents after the page's tab sheet.
class PageControl : public QWidget {
 public:
  PageControl(PageControlState& state, QWidget* parent = nullptr);

  // The page's contents, in the order of the state's pages.
  void AddPage(QWidget* page);
  TabBar* Bar() const { return bar_; }

 private:
  void Mirror();

  PageControlState& state_;
  TabBar* bar_;
  QStackedWidget* pages_;
  Subscription subscription_;
};

}  // namespace zorvat
