/*
 * Draws and drives the wrapping tab bar of a page control. TabBar reads the visible pages from the
 * shared PageControlState, works out how many tabs fit a row from its width, and places each tab
 * with the first row lowest, next to the pages. paintEvent hands each tab's caption, picture, area
 * and state to TTabColorControlStyleHook::Draw. A left click only sets the state's active page,
 * and hovering keeps hot_ for the highlight. PageControl stacks the bar over a QStackedWidget and,
 * on each change the state reports, shows the active page and has the bar re-laid out and
 * repainted.
 */
#include "ui/tabs.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/tab_caption.h"
#include "ui/bindings.h"
#include "ui/icons.h"
#include "ui/look.h"

namespace zorvat {

namespace {

// A picture is scaled to fit 24 × 24, keeping its aspect, and stands 3 pixels from the tab's left
// edge.
constexpr int kPictureSize = 24;
constexpr int kPictureGap = 3;

struct TabColours {
  QColor background;
  QColor text;
};

// A selected tab is light with dark text, a hot one a lighter shade of the normal dark one.
TabColours ColoursOf(TTabColorControlStyleHook::State state) {
  switch (state) {
    case TTabColorControlStyleHook::State::Selected:
      return {QColor(250, 250, 251), QColor(33, 37, 41)};
    case TTabColorControlStyleHook::State::Hot:
      return {QColor(74, 98, 122), Qt::white};
    case TTabColorControlStyleHook::State::Normal:
      break;
  }
  return {QColor(52, 73, 94), Qt::white};
}

}  // namespace

void TTabColorControlStyleHook::Draw(QPainter& p, const Tab& tab, const QFont& font) {
  // The caption splits into its title and a count; the count is drawn only when above 0.
  const TSonuc result = SplitCaption(tab.baslik.toStdString());
  QRect alan = tab.alan;
  // A selected tab in the first row grows 2 pixels up and 2 down, towards the pages.
  if (tab.state == State::Selected && tab.topRow) alan.adjust(0, -2, 0, 2);

  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const TabColours colours = ColoursOf(tab.state);
  QPainterPath background;
  // Inset by 1 pixel at the left, top and right but not the bottom, so the tab meets the row
  // below.
  background.addRoundedRect(QRectF(alan).adjusted(1, 1, -1, 0), 4, 4);
  p.fillPath(background, colours.background);
  if (tab.state == State::Selected)
    p.fillRect(QRect(alan.left() + 1, alan.top() + 1, alan.width() - 2, 3), look::kRedHeader);

  int textLeft = alan.left();
  if (!tab.picture.isNull()) {
    const QPixmap picture =
        tab.picture.scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawPixmap(alan.left() + kPictureGap, alan.center().y() - picture.height() / 2, picture);
    // The title starts after the picture: at left 0 with a 24-pixel picture, textLeft is 27.
    textLeft += kPictureGap + picture.width();
  }
  const QRect textArea = QRect(QPoint(textLeft, alan.top()), alan.bottomRight()).adjusted(0, 5, 0, -5);
  p.setFont(font);
  p.setPen(colours.text);
  p.drawText(textArea, Qt::AlignCenter | Qt::TextWordWrap, QString::fromStdString(result.baslik));

  if (result.sayi > 0) {
    p.setPen(look::kCounterRed);
    QFont bold = font;
    bold.setBold(true);
    p.setFont(bold);
    // The count sits in bold at the top right of a box 2 pixels in at each side and 3 beyond the
    // top and bottom, over the centred title.
    p.drawText(textArea.adjusted(2, -3, -2, 3), Qt::AlignTop | Qt::AlignRight, QString("(%1)").arg(result.sayi));
  }
  p.restore();
}

// ---- TabBar

TabBar::TabBar(PageControlState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setAutoFillBackground(true);
  QPalette shades = palette();
  shades.setColor(QPalette::Window, look::kTabBackground);
  setPalette(shades);
  setFont(look::Tahoma(13));
}

// The indexes of the state's pages whose tabs are visible, in the state's order; tabs are placed
// in this order.
std::vector<int> TabBar::VisiblePages() const {
  std::vector<int> pages;
  for (std::size_t i = 0; i < state_.PageCount(); ++i) {
    if (state_.Page(i).tabVisible) pages.push_back(static_cast<int>(i));
  }
  return pages;
}

// At least one tab a row: width 400 gives 3, width 100 gives 1.
int TabBar::TabToLineStart(int width) const { return std::max(1, width / kTabWidth); }

int TabBar::heightForWidth(int width) const {
  const int tabs = static_cast<int>(VisiblePages().size());
  // Rows round up and are at least 1, so an empty bar keeps one row: 7 tabs at width 400 give 3 a
  // row, 3 rows and a height of 154.
  const int orders = std::max(1, (tabs + TabToLineStart(width) - 1) / TabToLineStart(width));
  return orders * kTabHeight + 4;
}

// The preferred size puts every visible tab on one row.
QSize TabBar::sizeHint() const { return {static_cast<int>(VisiblePages().size()) * kTabWidth, kTabHeight + 4}; }

// The rows its width needs; one row before the bar is laid out, whose width is then a
// placeholder (one tab a row would make the main window taller than a laptop's screen).
QSize TabBar::minimumSizeHint() const {
  // WA_Resized is set once the bar has been given a size, so only then does width() count.
  const bool laidOut = testAttribute(Qt::WA_Resized);
  return {kTabWidth, laidOut ? heightForWidth(width()) : kTabHeight + 4};
}

QRect TabBar::TabArea(int page) const {
  const std::vector<int> pages = VisiblePages();
  const auto place = std::find(pages.begin(), pages.end(), page);
  if (place == pages.end()) return {};
  const int sira = static_cast<int>(place - pages.begin());
  const int toLineStart = TabToLineStart(width());
  const int orders = (static_cast<int>(pages.size()) + toLineStart - 1) / toLineStart;
  // The first row stands next to the pages, at the bottom; further rows above it.
  const int line = sira / toLineStart;
  // With 7 tabs at 3 a row, the tab at position 4 is on row 1 of 3, so y = 2 + (3 - 1 - 1) × 50 =
  // 52 and x = (4 % 3) × 130 = 130.
  const int y = 2 + (orders - 1 - line) * kTabHeight;
  return {(sira % toLineStart) * kTabWidth, y, kTabWidth, kTabHeight};
}

// Hidden pages are never checked, so a point over no visible tab gives -1.
int TabBar::SkipTab(QPoint point) const {
  for (int page : VisiblePages()) {
    if (TabArea(page).contains(point)) return page;
  }
  return -1;
}

void TabBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int toLineStart = TabToLineStart(width());
  const std::vector<int> pages = VisiblePages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const int page = pages[i];
    const TabSheetState& tab = state_.Page(static_cast<std::size_t>(page));
    TTabColorControlStyleHook::Tab drawing;
    drawing.baslik = QString::fromStdString(tab.caption);
    drawing.picture = SymbolPicture(tab.image, kPictureSize);
    drawing.alan = TabArea(page);
    // The first row in visible order is the one next to the pages.
    drawing.topRow = static_cast<int>(i) / toLineStart == 0;
    // Selected wins over hot when the hovered tab is the active one.
    drawing.state = page == state_.ActivePageIndex() ? TTabColorControlStyleHook::State::Selected
                    : page == hot_                   ? TTabColorControlStyleHook::State::Hot
                                                     : TTabColorControlStyleHook::State::Normal;
    TTabColorControlStyleHook::Draw(p, drawing, font());
  }
}

void TabBar::mousePressEvent(QMouseEvent* event) {
  const int page = SkipTab(event->position().toPoint());
  // The press only sets the state's active page; clicks of other buttons or off the tabs are
  // ignored.
  if (event->button() == Qt::LeftButton && page >= 0) state_.SetActivePageIndex(page);
}

void TabBar::mouseMoveEvent(QMouseEvent* event) {
  const int page = SkipTab(event->position().toPoint());
  // Repaints only when the hover moves to another tab or off every tab (-1).
  if (page == hot_) return;
  hot_ = page;
  update();
}

void TabBar::leaveEvent(QEvent*) {
  // Leaving the bar clears the highlight.
  hot_ = -1;
  update();
}

void TabBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // More or fewer rows: the layout must give the bar its new height.
  if (height() != heightForWidth(width())) updateGeometry();
}

// ---- PageControl

PageControl::PageControl(PageControlState& state, QWidget* parent)
    : QWidget(parent), state_(state), bar_(new TabBar(state, this)), pages_(new QStackedWidget(this)) {
  // The bar keeps its fixed height; the pages take all spare height with stretch 1.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar_);
  layout->addWidget(pages_, 1);
  NameAfter(this, state_.Name());
  // Each change the state reports is mirrored into the widgets, through the subscription held in
  // subscription_.
  subscription_ = state_.Changed.Connect([this] { Mirror(); });
}

void PageControl::AddPage(QWidget* page) {
  // The page's contents stand for its tab sheet.
  const auto index = static_cast<std::size_t>(pages_->count());
  // The page's place in the stack is its index in the state; pages beyond the state's count stay
  // unnamed.
  if (index < state_.PageCount()) NameAfter(page, state_.Page(index).name);
  pages_->addWidget(page);
  Mirror();
}

void PageControl::Mirror() {
  // An active index of -1, or one whose page has not been added yet, leaves the shown page as it
  // is.
  if (state_.ActivePageIndex() >= 0 && state_.ActivePageIndex() < pages_->count()) {
    pages_->setCurrentIndex(state_.ActivePageIndex());
  }
  // Tabs shown or hidden can change the number of rows, so the bar's height is asked for again.
  bar_->updateGeometry();
  bar_->update();
}

}  // namespace zorvat
