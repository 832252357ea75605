/*
 * Shows a GridView state as a Qt table and sends the user's actions back to it. GridModel exposes
 * the state's visible columns and its data, group-header and group-footer rows; the delegate,
 * header and footer classes draw them, and a popup list edits one column's filter. Grid builds and
 * wires these pieces, then listens to the state's Changed signal and reapplies columns, rows,
 * values or focus as told. User actions such as sorting, resizing, moving or hiding columns,
 * filtering, searching and moving the focus call the state, which then signals back. The applying_
 * flag marks the grid's own changes to the table, so that their echoes are not reported to the
 * state as user actions.
 */
#include "ui/grid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <set>
#include <vector>

#include "controls/controls.h"
#include "ui/bindings.h"
#include "ui/icons.h"
#include "ui/look.h"
#include "ui/qt_text.h"

namespace zorvat {

namespace {

// Side of the square filter button in a header section, in pixels; FilterButton places it 3 px in
// from the section's right edge.
constexpr int kFilterButton = 16;
constexpr int kIconSize = 20;
constexpr int kCustomCellPadding = 10;
// The least width a text column of a stretched grid is squeezed to.
constexpr int kNarrowestText = 40;
// Width of the strip at the left of a group header row that holds the arrow; a mouse press left of
// this x opens or closes the group.
constexpr int kGroupArrow = 22;
// The row indicator keeps its width while no row is focused (after a group opens or closes).
constexpr int kIndicatorWidth = 16;
const QColor kGroupRow(226, 230, 236);
const QColor kGroupFooterRow(246, 246, 246);
const QColor kFooterBackground(236, 238, 241);
const QColor kGridLine(214, 217, 222);
// Text shown in the filter list for an empty value, while the entry still filters on the empty
// string; kAll is the first entry, which ticks or unticks all the others.
const QString kEmptyValue = QStringLiteral("(Boş)");
const QString kAll = QStringLiteral("(Tümü)");

// Used both to paint the header captions and to measure header texts for the state, so the two
// stay in step.
QFont CaptionText() { return look::Arial(13, true); }

// The one width the texts are cut to so that they fill the space: the narrow ones keep theirs.
int CommonCap(const std::vector<int>& widths, const std::vector<int>& texts, int space) {
  std::vector<int> sorted;
  for (int i : texts) sorted.push_back(widths[static_cast<std::size_t>(i)]);
  std::sort(sorted.begin(), sorted.end());
  int left = static_cast<int>(sorted.size());
  for (int widthPx : sorted) {
    if (widthPx * left > space) return space / left;
    space -= widthPx;
    --left;
  }
  return sorted.back();
}

}  // namespace

// ---------------------------------------------------------------- model

class GridModel : public QAbstractTableModel {
 public:
  // Captures the state at once, so the view has columns and rows from its first query.
  explicit GridModel(GridView& view, QObject* parent) : QAbstractTableModel(parent), view_(view) { Refresh(); }

  // Takes the columns and rows of the state again.
  void Refresh() {
    // A full reset makes attached views drop their indexes and ask again for every count, cell and
    // header.
    beginResetModel();
    // Indices into the state's full column list, in visible order: visible section i shows state
    // column columns_[i].
    columns_ = view_.VisibleColumns();
    lineCount_ = static_cast<int>(view_.RowCount());
    endResetModel();
  }
  // Repaints every cell without a reset, so the current index, spans and scroll position stay;
  // with no rows or columns there is nothing to repaint.
  void ValuesChanged() {
    if (lineCount_ > 0 && !columns_.empty()) emit dataChanged(index(0, 0), index(lineCount_ - 1, columnCount() - 1));
  }

  // A flat table: only the invisible root has rows.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : lineCount_; }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
  }

  const GridColumn& ColumnValues(int visible) const {
    return view_.ColumnAt(columns_.at(static_cast<std::size_t>(visible)));
  }
  std::size_t ColumnPlace(int visible) const { return columns_.at(static_cast<std::size_t>(visible)); }
  // The shown row, guarded: the state may have fewer rows than the view was told of.
  std::optional<GridRow> Line(int line) const {
    if (line < 0 || static_cast<std::size_t>(line) >= view_.RowCount()) return std::nullopt;
    return view_.Row(static_cast<std::size_t>(line));
  }
  // The data source's field behind a column, or null when there is no source or the column names
  // no field.
  const Field* Alan(const GridColumn& column) const {
    return view_.DataSource() == nullptr || column.fieldName.empty() ? nullptr
                                                                     : view_.DataSource()->FindField(column.fieldName);
  }
  GridView& View() const { return view_; }

  // Builds "caption : value  (count)", where count is last − first, for example 5 for a group from
  // row 3 to 8. The caption is the header text of the column bound to the group field, the last
  // such column if several are, or else the raw field name.
  QString GroupCaption(std::size_t group) const {
    const GridGroup& g = view_.Group(group);
    QString baslik = Q(view_.GroupField());
    for (std::size_t i = 0; i < view_.ColumnCount(); ++i) {
      if (view_.ColumnAt(i).fieldName == view_.GroupField()) baslik = Q(view_.ColumnAt(i).HeaderText());
    }
    return QStringLiteral("%1 : %2  (%3)").arg(baslik, Q(g.value)).arg(g.last - g.first);
  }

  // Group headers answer only in column 0, which ApplyLines spans across the row; group footers
  // give each column's footer text; icon and tick cells give no display text because the delegate
  // draws them, and icons show their text as a tooltip instead.
  QVariant data(const QModelIndex& index, int role) const override {
    const auto line = Line(index.row());
    if (!line || index.column() >= columnCount()) return {};
    const GridColumn& column = ColumnValues(index.column());
    switch (line->kind) {
      case RowKind::GroupHeader:
        return role == Qt::DisplayRole && index.column() == 0 ? QVariant(GroupCaption(line->index)) : QVariant();
      case RowKind::GroupFooter:
        return role == Qt::DisplayRole ? QVariant(Q(view_.GroupFooterText(line->index, column.name))) : QVariant();
      case RowKind::Data:
        break;
    }
    switch (role) {
      case Qt::DisplayRole:
        if (column.kind == CellKind::Icon || column.kind == CellKind::Check) return {};
        return Q(view_.CellText(line->index, column));
      case Qt::ToolTipRole:
        if (column.kind == CellKind::Icon) return Q(view_.CellText(line->index, column));
        return {};
      case Qt::TextAlignmentRole: {
        if (column.centred) return int(Qt::AlignCenter);
        const Field* alan = Alan(column);
        // A text column bound to a numeric field is right-aligned; all other non-centred columns
        // are left-aligned.
        const bool sayi = column.kind == CellKind::Text && alan != nullptr && IsNumeric(alan->DataType());
        return int((sayi ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      }
      default:
        return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) {
      // The row indicator marks the focused row.
      return view_.FocusedRow() == static_cast<std::size_t>(section) ? QStringLiteral("▶") : QString();
    }
    return section < columnCount() ? QVariant(Q(ColumnValues(section).HeaderText())) : QVariant();
  }
  // Makes the view reread every row indicator, so the mark moves to the new focused row.
  void IndicatorChanged() {
    if (lineCount_ > 0) emit headerDataChanged(Qt::Vertical, 0, lineCount_ - 1);
  }

  // Cells can be selected but not edited.
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

 private:
  GridView& view_;
  std::vector<std::size_t> columns_;
  int lineCount_ = 0;
};

// ---------------------------------------------------------------- cells

class GridPainter : public QStyledItemDelegate {
 public:
  // Parented to the table, so the table deletes it.
  GridPainter(GridModel& model, QTableView& table) : QStyledItemDelegate(&table), model_(model), table_(table) {}

  // Save and restore keep the font, pen and render hints set for one cell from reaching the next.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const auto line = model_.Line(index.row());
    if (!line) return;
    p->save();
    switch (line->kind) {
      case RowKind::GroupHeader:
        GroupRow(p, option.rect, index);
        break;
      case RowKind::GroupFooter:
        p->fillRect(option.rect, kGroupFooterRow);
        TextOf(p, option.rect.adjusted(4, 2, -6, -2), index.data().toString(), Qt::AlignRight | Qt::AlignVCenter, true);
        break;
      case RowKind::Data:
        DataCell(p, option, index, line->index);
        break;
    }
    p->restore();
  }

 private:
  // The table's current row always gets the focus colour. Other rows alternate by table row, group
  // rows included: with greyEvenRows rows 0, 2, 4… are grey, and without it the odd ones are.
  QColor RowBackground(int line) const {
    if (line == table_.currentIndex().row()) return look::kFocusRow;
    const bool pair = line % 2 == 0;
    return pair == model_.View().Options().greyEvenRows ? look::kLightGrey : QColor(Qt::white);
  }

  // Single-line text is cut with an ellipsis to the width; wrapped or multi-line text is drawn as
  // it is, clipped by the rectangle.
  static void TextOf(QPainter* p, const QRect& alan, const QString& text, int alignment, bool bold = false,
                     const QColor& colour = Qt::black) {
    QFont textFont = p->font();
    textFont.setBold(bold);
    p->setFont(textFont);
    p->setPen(colour);
    const bool multiLine = alignment & Qt::TextWordWrap || text.contains('\n');
    const QString displayed = multiLine ? text : p->fontMetrics().elidedText(text, Qt::ElideRight, alan.width());
    p->drawText(alan, alignment, displayed);
  }

  // Called only from paint for group header rows, whose Line it has already checked. The arrow is
  // centred in the kGroupArrow strip, pointing down when the group is open and right when it is
  // closed.
  void GroupRow(QPainter* p, const QRect& alan, const QModelIndex& index) const {
    p->fillRect(alan, kGroupRow);
    const auto line = model_.Line(index.row());
    const bool isOpen = model_.View().Group(line->index).expanded;
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(60, 60, 60));
    const QPointF m(alan.left() + kGroupArrow / 2.0, alan.center().y());
    if (isOpen) {
      p->drawPolygon(QPolygonF({m + QPointF(-5, -3), m + QPointF(5, -3), m + QPointF(0, 3)}));
    } else {
      p->drawPolygon(QPolygonF({m + QPointF(-3, -5), m + QPointF(3, 0), m + QPointF(-3, 5)}));
    }
    TextOf(p, alan.adjusted(kGroupArrow, 0, -4, 0), index.data().toString(), Qt::AlignLeft | Qt::AlignVCenter, true);
  }

  // record is the state's data row index, not the table row, which also counts group rows.
  void DataCell(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index, std::size_t record) const {
    const QRect alan = option.rect;
    p->fillRect(alan, RowBackground(index.row()));
    const GridColumn& column = model_.ColumnValues(index.column());
    switch (column.kind) {
      case CellKind::Icon:
        if (const IconValue* icon = model_.View().CellIcon(record, column);
            icon != nullptr && icon->icon != Icon::None) {
          const QPixmap picture = SymbolPicture(icon->icon, kIconSize);
          // Offset by kIconSize / 2 − 1, that is 9 px, from the cell centre.
          p->drawPixmap(alan.center() - QPoint(kIconSize / 2 - 1, kIconSize / 2 - 1), picture);
        }
        return;
      case CellKind::Check: {
        QStyleOptionButton box;
        // A 15 × 15 tick box centred in the cell, drawn with the table's style in its on or off
        // state.
        box.rect = QRect(alan.center() - QPoint(7, 7), QSize(15, 15));
        box.state =
            QStyle::State_Enabled | (model_.View().CellChecked(record, column) ? QStyle::State_On : QStyle::State_Off);
        table_.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, &table_);
        return;
      }
      case CellKind::Memo:
        TextOf(p, alan.adjusted(4, 3, -4, -3), index.data().toString(),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        return;
      case CellKind::Custom:
        TextOf(p, alan.adjusted(kCustomCellPadding, 2, -kCustomCellPadding, -2), index.data().toString(),
               Qt::AlignLeft | Qt::AlignVCenter);
        return;
      case CellKind::Text:
        TextOf(p, alan.adjusted(5, 0, -5, 0), index.data().toString(), index.data(Qt::TextAlignmentRole).toInt(),
               false, column.alert && column.alert(record) ? look::kAlertRed : QColor(Qt::black));
        return;
      case CellKind::Picture:
        PictureOf(p, alan, model_.View().CellPicture(record, column));
        return;
    }
  }

  // Fitted into the cell, centred, its proportions kept; decoded once for every repaint.
  static void PictureOf(QPainter* p, const QRect& alan, std::string_view bytes) {
    if (bytes.empty()) return;
    const QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const QString key = QStringLiteral("grid-picture-%1-%2").arg(qHash(data)).arg(data.size());
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
      if (!picture.loadFromData(data)) return;
      QPixmapCache::insert(key, picture);
    }
    const QSize fitted = picture.size().scaled(alan.size(), Qt::KeepAspectRatio);
    const QRect place(alan.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
    p->setRenderHint(QPainter::SmoothPixmapTransform);
    p->drawPixmap(place, picture);
  }

  GridModel& model_;
  QTableView& table_;
};

// ---------------------------------------------------------------- header

class GridHeader : public QHeaderView {
 public:
  // Clickable sections trigger sorting through sectionClicked, and movable ones let the user
  // reorder columns.
  GridHeader(GridModel& model, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), model_(model) {
    setSectionsClickable(true);
    setSectionsMovable(true);
    setHighlightSections(false);
    setFont(CaptionText());
    setContextMenuPolicy(Qt::DefaultContextMenu);
  }

  std::function<void(int)> FilterRequested;
  std::function<void(const QPoint&)> ColumnChooserRequested;

  // Example: for a section whose right edge is 199 and centre y is 15, the button is the 16 × 16
  // square at (180, 7).
  QRect FilterButton(const QRect& bolum) const {
    return {bolum.right() - kFilterButton - 3, bolum.center().y() - kFilterButton / 2, kFilterButton, kFilterButton};
  }

 protected:
  // Lays out from the right: the filter button, then a 12 px sort arrow with a 2 px gap, and the
  // caption wraps in what is left, from 6 px after the left edge up to sag.
  void paintSection(QPainter* p, const QRect& alan, int bolum) const override {
    if (bolum >= model_.columnCount()) return;
    const GridOptions& settings = model_.View().Options();
    const GridColumn& column = model_.ColumnValues(bolum);
    p->save();
    p->fillRect(alan, settings.header == HeaderLook::Red ? look::kRedHeader : look::kDarkGreyHeader);
    // A faint white line at the right edge separates neighbouring sections.
    p->setPen(QColor(255, 255, 255, 70));
    p->drawLine(alan.topRight(), alan.bottomRight());
    int sag = alan.right() - 4;
    if (settings.filterButtons) {
      const QRect button = FilterButton(alan);
      const bool filtered = model_.View().Filtered(column.name);
      p->setRenderHint(QPainter::Antialiasing);
      p->setPen(Qt::NoPen);
      // A filtered column's button turns yellow with a dark arrow, so active filters show in the
      // header.
      p->setBrush(filtered ? QColor(255, 214, 0) : QColor(255, 255, 255, 60));
      p->drawRoundedRect(button, 3, 3);
      p->setBrush(filtered ? QColor(60, 60, 60) : QColor(Qt::white));
      const QPointF m = QRectF(button).center();
      p->drawPolygon(QPolygonF({m + QPointF(-4, -2), m + QPointF(4, -2), m + QPointF(0, 3)}));
      sag = button.left() - 3;
    }
    if (model_.View().SortColumn() == column.name) {
      p->setPen(Qt::white);
      p->drawText(QRect(sag - 12, alan.top(), 12, alan.height()), Qt::AlignCenter,
                  model_.View().SortAscending() ? QStringLiteral("▲") : QStringLiteral("▼"));
      sag -= 14;
    }
    p->setFont(font());
    p->setPen(Qt::white);
    const QRect textArea(alan.left() + 6, alan.top(), sag - alan.left() - 6, alan.height());
    p->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Q(column.HeaderText()));
    p->restore();
  }

  // A left press on a filter button opens the filter list and stops there, so it neither sorts nor
  // starts dragging the column; any other press goes to the normal header handling.
  // sectionViewportPosition takes scrolling and moved sections into account.
  void mousePressEvent(QMouseEvent* event) override {
    const int bolum = logicalIndexAt(event->position().toPoint());
    if (bolum >= 0 && model_.View().Options().filterButtons && event->button() == Qt::LeftButton) {
      const QRect alan(sectionViewportPosition(bolum), 0, sectionSize(bolum), height());
      if (FilterButton(alan).contains(event->position().toPoint()) && FilterRequested) {
        FilterRequested(bolum);
        return;
      }
    }
    QHeaderView::mousePressEvent(event);
  }

  // The column chooser opens only when the option is on and a handler is set; otherwise the right
  // click does nothing here.
  void contextMenuEvent(QContextMenuEvent* event) override {
    if (model_.View().Options().columnChooser && ColumnChooserRequested) ColumnChooserRequested(event->globalPos());
  }

 private:
  GridModel& model_;
};

// ---------------------------------------------------------------- footer

class GridFooter : public QWidget {
 public:
  GridFooter(GridModel& model, QTableView& table, QWidget* parent) : QWidget(parent), model_(model), table_(table) {
    setFont(look::Tahoma(13, true));
  }

  // Sized to the footer text with the most lines: a text such as "Sum\nAvg" has 2 lines and gives
  // 2 × font height + 12.
  void Refresh() {
    int lines = 1;
    for (int i = 0; i < model_.columnCount(); ++i) {
      lines =
          std::max(lines, static_cast<int>(Q(model_.View().FooterText(model_.ColumnValues(i).name)).count('\n')) + 1);
    }
    setFixedHeight(lines * fontMetrics().height() + 12);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), kFooterBackground);
    p.setPen(kGridLine);
    p.drawLine(rect().topLeft(), rect().topRight());
    const QHeaderView* baslik = table_.horizontalHeader();
    // The footer lies beside the table, so both are measured from their common window.
    const int sol = table_.viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    p.setPen(Qt::black);
    for (int i = 0; i < model_.columnCount(); ++i) {
      const QString text = Q(model_.View().FooterText(model_.ColumnValues(i).name));
      if (text.isEmpty()) continue;
      const QRect alan(sol + baslik->sectionViewportPosition(i), 0, baslik->sectionSize(i), height());
      p.drawText(alan.adjusted(4, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    }
  }

 private:
  GridModel& model_;
  QTableView& table_;
};

// ---------------------------------------------------------------- filter list

// The values of one column with tick boxes; every change filters at once.
class FilterList : public QListWidget {
 public:
  // A popup that deletes itself when closed. Entry 0 is "all", ticked only when the column has no
  // filter; each value entry keeps its raw value in UserRole, so the empty value shows kEmptyValue
  // but filters on "".
  FilterList(GridView& view, std::string column, QWidget* parent)
      : QListWidget(parent), view_(view), column_(std::move(column)) {
    setWindowFlags(Qt::Popup);
    setAttribute(Qt::WA_DeleteOnClose);
    const std::set<std::string>* filter = view_.Filter(column_);
    Add(kAll, filter == nullptr, {});
    for (const std::string& value : view_.FilterValues(column_)) {
      Add(value.empty() ? kEmptyValue : Q(value), filter == nullptr || filter->contains(value), value);
    }
    // itemChanged also fires for check states set in code, which Changed ignores while settingUp_
    // is true.
    connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* entry) { Changed(entry); });
  }

 private:
  void Add(const QString& text, bool selected, const std::string& value) {
    auto* entry = new QListWidgetItem(text, this);
    entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    entry->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
    entry->setData(Qt::UserRole, Q(value));
  }

  // Ticking or unticking "all" sets every value to match; then the ticked values are gathered, and
  // "all" is ticked again only if every value is. Example: with 4 values of which 3 are ticked,
  // the column is filtered to those 3; with all 4 ticked, the filter is cleared. Unticking
  // everything passes an empty set.
  void Changed(QListWidgetItem* entry) {
    if (settingUp_) return;
    settingUp_ = true;
    if (row(entry) == 0) {
      for (int i = 1; i < count(); ++i) item(i)->setCheckState(entry->checkState());
    }
    std::set<std::string> chosenItems;
    for (int i = 1; i < count(); ++i) {
      if (item(i)->checkState() == Qt::Checked)
        chosenItems.insert(item(i)->data(Qt::UserRole).toString().toStdString());
    }
    const bool all = static_cast<int>(chosenItems.size()) == count() - 1;
    item(0)->setCheckState(all ? Qt::Checked : Qt::Unchecked);
    settingUp_ = false;
    if (all) {
      view_.ClearFilter(column_);
    } else {
      view_.SetFilter(column_, std::move(chosenItems));
    }
  }

  GridView& view_;
  std::string column_;
  bool settingUp_ = false;
};

// ---------------------------------------------------------------- table

class GridTable : public QTableView {
 public:
  GridTable(GridModel& model, QWidget* parent) : QTableView(parent), model_(model) {}

  // The rows' visible width changed.
  std::function<void()> ViewportResized;

 protected:
  // The base handler runs first, so the viewport already has its new width when the columns are
  // stretched.
  void resizeEvent(QResizeEvent* event) override {
    QTableView::resizeEvent(event);
    if (ViewportResized) ViewportResized();
  }

  // Incremental search: a printable key without Ctrl or Alt adds to the state's search text and
  // searches the current column, for example "ab" then "c" searches "abc". Typing needs a current
  // cell, Backspace drops the last character, and Escape clears a search that exists; any other
  // key goes to the table.
  void keyPressEvent(QKeyEvent* event) override {
    GridView& view = model_.View();
    const QString text = event->text();
    const bool textFont =
        !text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (view.Options().incSearch && currentIndex().isValid() && textFont) {
      Ara(view.SearchText() + text.toStdString());
      return;
    }
    if (view.Options().incSearch && !view.SearchText().empty() && event->key() == Qt::Key_Backspace) {
      QString aranan = Q(view.SearchText());
      aranan.chop(1);
      Ara(aranan.toStdString());
      return;
    }
    if (event->key() == Qt::Key_Escape && !view.SearchText().empty()) {
      view.ClearSearch();
      return;
    }
    QTableView::keyPressEvent(event);
  }

  // The base handler runs first, so the press also moves the current cell; a press in a group
  // header's arrow strip also opens or closes the group.
  void mousePressEvent(QMouseEvent* event) override {
    QTableView::mousePressEvent(event);
    const QModelIndex place = indexAt(event->position().toPoint());
    const auto line = model_.Line(place.row());
    if (line && line->kind == RowKind::GroupHeader && event->position().x() < kGroupArrow) ToggleGroup(line->index);
  }

  // A double click anywhere on a group header opens or closes it; a left double click on any other
  // row goes to the state's DblClick.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QTableView::mouseDoubleClickEvent(event);
    const auto line = model_.Line(indexAt(event->position().toPoint()).row());
    if (line && line->kind == RowKind::GroupHeader) {
      ToggleGroup(line->index);
      return;
    }
    if (event->button() == Qt::LeftButton) model_.View().DblClick();
  }

  // The current cell moves to the one under the cursor first, so the popup menu acts on that row.
  void contextMenuEvent(QContextMenuEvent* event) override {
    const QModelIndex place = indexAt(event->pos());
    if (place.isValid()) setCurrentIndex(place);
    if (model_.View().popupMenu != nullptr) ShowPopupMenu(*model_.View().popupMenu, event->globalPos(), this);
  }

 private:
  void Ara(const std::string& aranan) {
    model_.View().IncSearch(aranan, model_.ColumnValues(currentIndex().column()).name);
  }

  void ToggleGroup(std::size_t group) {
    GridView& view = model_.View();
    view.SetGroupExpanded(group, !view.Group(group).expanded);
  }

  GridModel& model_;
};

// ---------------------------------------------------------------- the grid

Grid::Grid(GridView& view, QWidget* parent) : QWidget(parent), view_(view) {
  NameAfter(this, view_.Name());
  model_ = new GridModel(view_, this);
  table_ = new GridTable(*model_, this);
  caption_ = new GridHeader(*model_, table_);
  table_->setHorizontalHeader(caption_);
  table_->setModel(model_);
  // The model must be set before the selection model is used below, since setModel creates it.
  table_->setItemDelegate(new GridPainter(*model_, *table_));
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setWordWrap(false);
  table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // Rows as high as a picture move smoothly instead of a picture at a time.
  table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  table_->setTabKeyNavigation(false);
  // The same colour as kGridLine, so the cell lines match the footer's top line.
  table_->setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(214, 217, 222); }"));
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
  table_->verticalHeader()->setFixedWidth(kIndicatorWidth);
  footer_ = new GridFooter(*model_, *table_, this);
  // Focus moves made by the grid itself run with applying_ set and are not reported back to the
  // state.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& fresh) {
    if (!applying_ && fresh.isValid()) view_.SetFocusedRow(static_cast<std::size_t>(fresh.row()));
  });
  connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& fresh) {
    // The focused column is reported on every change of the current cell, even within the same
    // row.
    if (fresh.isValid()) view_.SetFocusedColumn(model_->ColumnValues(fresh.column()).name);
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(table_, 1);
  layout->addWidget(footer_);

  caption_->FilterRequested = [this](int column) { OpenFilterList(column); };
  caption_->ColumnChooserRequested = [this](const QPoint& where) { OpenColumnChooser(where); };
  connect(caption_, &QHeaderView::sectionClicked, this, [this](int column) { SortRequested(column); });
  // Widths set while applying_ is true, by ApplyLines or StretchColumns, are not stored as the
  // user's widths. The footer repaints with every resize.
  connect(caption_, &QHeaderView::sectionResized, this, [this](int column, int, int widthPx) {
    if (!applying_ && column < model_->columnCount()) view_.ColumnResizedByUser(model_->ColumnPlace(column), widthPx);
    footer_->update();
  });
  connect(caption_, &QHeaderView::sectionMoved, this, [this](int, int old, int fresh) {
    // The state takes the new order once the header has finished its own handling.
    QTimer::singleShot(0, this, [this, old, fresh] { ColumnMoved(old, fresh); });
  });
  // The footer follows the table's horizontal scrolling.
  connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, qOverload<>(&QWidget::update));
  table_->ViewportResized = [this] {
    if (view_.Options().autoWidth) StretchColumns();
  };
  // Lets the state measure texts with the grid's fonts, the caption font for header texts; the
  // destructor clears it so the state never calls into a destroyed widget.
  view_.SetTextMeasure([this](std::string_view text, bool baslik) {
    const QFontMetrics measure(baslik ? CaptionText() : table_->font());
    return measure.horizontalAdvance(Q(std::string(text)));
  });
  subscription_ = view_.Changed.Connect([this](GridChange change) { Changed(change); });
  // Applies the state's options, columns and rows once at the start.
  ApplyColumnState();
}

Grid::~Grid() { view_.SetTextMeasure({}); }

QTableView* Grid::TableOf() const { return table_; }

void Grid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Reports the whole grid's width to the state on every resize.
  view_.ResizedTo(width());
}

// Columns applies the options and then the rows; Values only repaints cells and the footer,
// keeping the rows as they are.
void Grid::Changed(GridChange change) {
  switch (change) {
    case GridChange::Columns:
      ApplyColumnState();
      return;
    case GridChange::Rows:
      ApplyLines();
      return;
    case GridChange::Values:
      model_->ValuesChanged();
      footer_->Refresh();
      return;
    case GridChange::Focus:
      ApplyFocus();
      return;
  }
}

// The least row height is at most 20, so rows set lower than 20 keep their height. Qt's own
// sorting stays off because the state sorts through SortRequested.
void Grid::ApplyColumnState() {
  const GridOptions& settings = view_.Options();
  table_->horizontalHeader()->setVisible(settings.showHeader);
  table_->horizontalHeader()->setFixedHeight(settings.headerHeight);
  table_->verticalHeader()->setVisible(settings.showIndicator);
  table_->verticalHeader()->setMinimumSectionSize(std::min(settings.rowHeight, 20));
  table_->verticalHeader()->setDefaultSectionSize(settings.rowHeight);
  table_->setSortingEnabled(false);
  footer_->setVisible(settings.showFooter);
  ApplyLines();
}

// Rebuilds the rows: after the reset, each section gets the state's stored width, stretched if
// asked. Each group header then spans every column, so its caption in column 0 shows across the
// row. applying_ keeps the echoes of these steps from reaching the state.
void Grid::ApplyLines() {
  applying_ = true;
  model_->Refresh();
  for (int i = 0; i < model_->columnCount(); ++i) {
    caption_->setSectionResizeMode(i, QHeaderView::Interactive);
    caption_->resizeSection(i, model_->ColumnValues(i).width);
  }
  if (view_.Options().autoWidth) StretchColumns();
  table_->clearSpans();
  for (std::size_t line = 0; view_.GroupCount() > 0 && line < view_.RowCount(); ++line) {
    if (view_.Row(line).kind == RowKind::GroupHeader && model_->columnCount() > 1) {
      table_->setSpan(static_cast<int>(line), 0, 1, model_->columnCount());
    }
  }
  applying_ = false;
  footer_->Refresh();
  ApplyFocus();
}

// Columns stretched to the grid share its width. A wider grid widens them in the proportions
// of their own widths, as the best fit or the user left them. A narrower one narrows only the
// texts, the widest first, down to one width for all of them that fills the grid: amounts,
// dates and pictures keep their width, so that no amount is cut, and short codes and names
// stay whole. Only when the texts would shrink to almost nothing do all columns shrink alike.
void Grid::StretchColumns() {
  // The stored widths, not the current section sizes, are the starting point, so stretching again
  // and again never compounds. Example: room 600 with an amount of 100 and texts of 300 and 400:
  // the texts share 500 and become 250 each. With room 1000 instead, all grow by 1000/800, giving
  // 125, 375 and 500.
  const int count = model_->columnCount();
  const int room = table_->viewport()->width();
  std::vector<int> widths;
  std::vector<int> texts;
  int total = 0;
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    widths.push_back(model_->ColumnValues(i).width);
    total += widths.back();
    if (IsText(model_->ColumnValues(i))) {
      texts.push_back(i);
    } else {
      kept += widths.back();
    }
  }
  if (total <= 0 || room <= 0) return;
  // Texts are capped only when the grid is too narrow and there are texts that could each keep at
  // least kNarrowestText; otherwise every column is scaled by room / total.
  if (total > room && !texts.empty() && room - kept >= static_cast<int>(texts.size()) * kNarrowestText) {
    const int cap = CommonCap(widths, texts, room - kept);
    for (int i : texts) widths[static_cast<std::size_t>(i)] = std::min(widths[static_cast<std::size_t>(i)], cap);
  } else {
    for (int& widthPx : widths) widthPx = widthPx * room / total;
  }
  int given = 0;
  for (int widthPx : widths) given += widthPx;
  widths.back() += std::max(room - given, 0);  // what the rounding left
  // Keeps the caller's flag, since ApplyLines calls this while applying_ is already set.
  const bool previous = std::exchange(applying_, true);
  for (int i = 0; i < count; ++i) caption_->resizeSection(i, widths[static_cast<std::size_t>(i)]);
  applying_ = previous;
}

// A column of plain text, which can be read in part.
bool Grid::IsText(const GridColumn& column) const {
  // Only text or memo columns bound to a string field count; columns without a field, or with
  // numbers or dates, keep their width.
  if (column.kind != CellKind::Text && column.kind != CellKind::Memo) return false;
  const MemTable* table = view_.DataSource();
  const Field* field = table != nullptr ? table->FindField(column.fieldName) : nullptr;
  return field != nullptr && field->DataType() == FieldType::String;
}

// Nothing is done while no row is focused or no column is shown. The current column is kept, or
// column 0 when there is none, and the move is marked as the grid's own. The focused row is
// scrolled into view and repainted for its focus colour, and the row indicator is refreshed.
void Grid::ApplyFocus() {
  const auto line = view_.FocusedRow();
  if (!line || model_->columnCount() == 0) return;
  const int column = std::max(table_->currentIndex().column(), 0);
  const QModelIndex place = model_->index(static_cast<int>(*line), column);
  if (table_->currentIndex() != place) {
    const bool previous = std::exchange(applying_, true);
    table_->setCurrentIndex(place);
    applying_ = previous;
  }
  table_->scrollTo(place);
  table_->viewport()->update();
  if (view_.Options().showIndicator) model_->IndicatorChanged();
}

// Clicking the sorted column reverses its order; any other column sorts ascending. Clicks are
// ignored when sorting is off.
void Grid::SortRequested(int visibleColumn) {
  if (!view_.Options().sorting || visibleColumn >= model_->columnCount()) return;
  const std::string& name = model_->ColumnValues(visibleColumn).name;
  view_.SortBy(name, view_.SortColumn() == name ? !view_.SortAscending() : true);
}

// The positions are visible places; they are turned into state column indices from a fresh list of
// visible columns, and places past its end are ignored.
void Grid::ColumnMoved(int oldPlace, int newPlace) {
  const std::vector<std::size_t> visibleItems = view_.VisibleColumns();
  if (oldPlace >= static_cast<int>(visibleItems.size()) || newPlace >= static_cast<int>(visibleItems.size())) return;
  view_.MoveColumn(visibleItems[static_cast<std::size_t>(oldPlace)], visibleItems[static_cast<std::size_t>(newPlace)]);
}

// The list opens under the section's left edge, at least 220 px wide and 300 high, and deletes
// itself when closed.
void Grid::OpenFilterList(int visibleColumn) {
  if (visibleColumn < 0 || visibleColumn >= model_->columnCount()) return;
  auto* list = new FilterList(view_, model_->ColumnValues(visibleColumn).name, this);
  const int sol = caption_->sectionViewportPosition(visibleColumn);
  list->resize(std::max(220, caption_->sectionSize(visibleColumn)), 300);
  list->move(caption_->mapToGlobal(QPoint(sol, caption_->height())));
  list->show();
}

// Lists only the columns offered to the user, each ticked when visible, with the column name kept
// in the action's data. exec blocks until the menu closes. A checkable action has already flipped
// its check state when triggered fires, so isChecked gives the visibility chosen.
void Grid::OpenColumnChooser(const QPoint& where) {
  QMenu menu(this);
  for (std::size_t i = 0; i < view_.ColumnCount(); ++i) {
    const GridColumn& column = view_.ColumnAt(i);
    if (!column.offered) continue;
    QAction* action = menu.addAction(Q(column.HeaderText()));
    action->setCheckable(true);
    action->setChecked(column.visible);
    action->setData(Q(column.name));
  }
  QAction* chosen = nullptr;
  connect(&menu, &QMenu::triggered, &menu, [&chosen](QAction* action) { chosen = action; });
  menu.exec(where);
  if (chosen != nullptr) view_.SetColumnVisible(chosen->data().toString().toStdString(), chosen->isChecked());
}

}  // namespace zorvat
