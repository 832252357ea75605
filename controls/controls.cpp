/*
 * Carries out the changes of the control states. Setters from code emit Changed only when a value
 * differs, and they run no On handler. Those handlers run only from the methods that act as the
 * user does (Click, Type, ChosenByUser, EditedByUser), after the state is updated. Edit positions
 * count code points, so each edit converts the text to UTF-32 and back.
 */
#include "controls/controls.h"

#include <algorithm>
#include <stdexcept>

#include "base/formats.h"
#include "base/unicode.h"

namespace zorvat {

namespace {

constexpr char32_t kBackspace = 8;

int CodePointCount(const std::string& text) { return static_cast<int>(Utf32(text).size()); }

}  // namespace

// ---- ControlState

ControlState::~ControlState() {
  // Clearing the shared focus pointer keeps Focused() from comparing against a destroyed control;
  // Destroying then tells the widget to let go.
  if (focused_ == this) focused_ = nullptr;
  Destroying.Emit();
}

void ControlState::SetFocus() {
  focused_ = this;
  FocusRequested.Emit();
}

// ---- ButtonState

void ButtonState::Click() {
  if (Enabled() && Visible() && OnClick) OnClick();
}

// ---- EditState

void EditState::SetText(std::string text) {
  // The early return needs both the same text and a caret collapsed at the start. Otherwise the
  // selection resets and Changed is emitted, even for the same text.
  if (text == text_ && selStart_ == 0 && selLength_ == 0) return;
  text_ = std::move(text);
  selStart_ = 0;
  selLength_ = 0;
  Changed.Emit();
}

std::string EditState::SelText() const {
  const std::u32string text = Utf32(text_);
  return Utf8(
      std::u32string_view(text).substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_)));
}

void EditState::SetSelection(int start, int length) {
  selStart_ = start;
  selLength_ = length;
  ClampSelection();
  Changed.Emit();
}

void EditState::SelectAll() { SetSelection(0, CodePointCount(text_)); }

void EditState::ClampSelection() {
  const int size = CodePointCount(text_);
  // Example: in a five-character text, SetSelection(3, 10) keeps start 3 and length 2, and a start
  // of -2 becomes 0. The start is clamped first, so the length's upper bound is never negative.
  selStart_ = std::clamp(selStart_, 0, size);
  selLength_ = std::clamp(selLength_, 0, size - selStart_);
}

void EditState::Type(std::string_view keys) {
  for (char32_t key : Utf32(keys)) TypeKey(key);
}

void EditState::TypeKey(char32_t key) {
  // The handler sees the key by reference before anything else, even in a read-only box; a key it
  // sets to 0 is dropped here.
  if (OnKeyPress) OnKeyPress(key);
  if (key == 0 || ReadOnly()) return;
  if (key == kBackspace) {
    // With nothing selected, Backspace selects the character before the caret and deletes it as a
    // selection. At the start of the text it replaces an empty selection, which still emits
    // Changed and runs OnChange.
    if (selLength_ == 0 && selStart_ > 0) {
      --selStart_;
      selLength_ = 1;
    }
    ReplaceSelection(U"");
  } else if (key >= 0x20 && key != 0x7F) {
    const char32_t typed = casing_ == CharCase::Upper ? UpperCase(key) : key;
    ReplaceSelection(std::u32string_view(&typed, 1));
  }
}

void EditState::ReplaceSelection(std::u32string_view replacement) {
  std::u32string text = Utf32(text_);
  const auto start = static_cast<std::size_t>(selStart_);
  // Example: text abcd with a selection of start 1 and length 2, replaced by X, gives aXd with the
  // caret at 2 and no selection.
  text.replace(start, static_cast<std::size_t>(selLength_), replacement);
  text_ = Utf8(text);
  selStart_ = static_cast<int>(start + replacement.size());
  selLength_ = 0;
  Changed.Emit();
  if (OnChange) OnChange();
}

void EditState::EditedByUser(std::string text, int selStart, int selLength) {
  // The change test uses the reported text before upper-casing. Changed is emitted every time,
  // while OnChange runs only when the reported text differs.
  const bool textChanged = text != text_;
  text_ = casing_ == CharCase::Upper ? UpperCase(text) : std::move(text);
  selStart_ = selStart;
  selLength_ = selLength;
  ClampSelection();
  Changed.Emit();
  if (textChanged && OnChange) OnChange();
}

// ---- MemoState

void MemoState::EditedByUser(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed.Emit();
  if (OnChange) OnChange();
}

// ---- CheckBoxState

void CheckBoxState::Click() {
  // A disabled box ignores the click. Otherwise the tick flips and Changed is emitted before
  // OnClick, so the handler reads the new state.
  if (!Enabled()) return;
  SetChecked(!checked_);
  if (OnClick) OnClick();
}

// ---- ChoiceState

void ChoiceState::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The index stays while it is still in range, even when the item there is now another one; index
  // 2 with a new two-item list becomes -1.
  if (itemIndex_ >= static_cast<int>(items_.size())) itemIndex_ = -1;
  Changed.Emit();
}

void ChoiceState::SetItemIndex(int index) {
  Assign(itemIndex_, index >= 0 && index < static_cast<int>(items_.size()) ? index : -1);
}

std::string ChoiceState::SelectedText() const {
  return itemIndex_ < 0 ? std::string() : items_[static_cast<std::size_t>(itemIndex_)];
}

void ChoiceState::ChosenByUser(int index) {
  const int before = itemIndex_;
  SetItemIndex(index);
  // OnChange runs only when the index really moved; an out-of-range choice becomes -1, which does
  // nothing when nothing was chosen.
  if (itemIndex_ != before && OnChange) OnChange();
}

// ---- NumberEditState

NumberEditState::NumberEditState(std::string name) : ControlState(std::move(name)), displayFormat_(MoneyFormat) {}

void NumberEditState::SetValue(double value) {
  if (minimum_ < maximum_) value = std::clamp(value, minimum_, maximum_);
  Assign(value_, value);
}

void NumberEditState::SetLimits(double minimum, double maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  // Re-applying the current value clamps it to the new limits; Changed follows even when the value
  // stays the same.
  SetValue(value_);
  Changed.Emit();
}

std::string NumberEditState::DisplayText() const { return FormatFloat(displayFormat_, value_); }

void NumberEditState::EditedByUser(double value) {
  // A read-only box shows its value; only the logic changes it.
  if (readOnly_) return;
  const double before = value_;
  SetValue(value);
  // The comparison comes after clamping: with limits 0 to 10 and a value of 10, an entry of 15
  // becomes 10 again and OnChange does not run.
  if (value_ != before && OnChange) OnChange();
}

int NumberEditState::KeyDown(int key) {
  if (OnKeyDown) OnKeyDown(key);
  return key;
}

int NumberEditState::KeyUp(int key) {
  if (OnKeyUp) OnKeyUp(key);
  return key;
}

// ---- DateEditState

void DateEditState::EditedByUser(double date) {
  if (date == date_) return;
  SetDate(date);
  if (OnChange) OnChange();
}

// ---- PopupMenuState

MenuItemState& PopupMenuState::Add(std::string name, std::string caption, std::function<void()> onClick) {
  items_.push_back({std::move(name), std::move(caption), true, true, std::move(onClick)});
  // The returned reference lasts only until the next Add, which may move the vector's items.
  return items_.back();
}

void PopupMenuState::AddSeparator() { Add({}, "-"); }

MenuItemState& PopupMenuState::Item(std::string_view name) {
  auto found =
      std::find_if(items_.begin(), items_.end(), [name](const MenuItemState& item) { return item.name == name; });
  if (found == items_.end()) throw std::out_of_range("Menüde böyle bir öğe yok: " + std::string(name));
  return *found;
}

void PopupMenuState::Choose(std::string_view name) {
  const MenuItemState& item = Item(name);
  if (item.visible && item.enabled && item.onClick) item.onClick();
}

// ---- PageControlState

TabSheetState& PageControlState::AddPage(TabSheetState page) {
  pages_.push_back(std::move(page));
  // The first page added becomes active without its onShow running.
  if (active_ < 0) active_ = 0;
  Changed.Emit();
  return pages_.back();
}

TabSheetState& PageControlState::AddPage(std::string name, std::string caption, Icon image) {
  TabSheetState page;
  page.name = std::move(name);
  page.caption = std::move(caption);
  page.image = image;
  return AddPage(std::move(page));
}

std::size_t PageControlState::IndexOf(std::string_view name) const {
  auto found =
      std::find_if(pages_.begin(), pages_.end(), [name](const TabSheetState& page) { return page.name == name; });
  if (found == pages_.end()) throw std::out_of_range("Böyle bir sayfa yok: " + std::string(name));
  return static_cast<std::size_t>(found - pages_.begin());
}

void PageControlState::SetCaption(std::string_view name, std::string caption) {
  TabSheetState& page = pages_[IndexOf(name)];
  if (page.caption == caption) return;
  page.caption = std::move(caption);
  Changed.Emit();
}

void PageControlState::SetTabVisible(std::string_view name, bool visible) {
  TabSheetState& page = pages_[IndexOf(name)];
  if (page.tabVisible == visible) return;
  page.tabVisible = visible;
  Changed.Emit();
}

const std::string& PageControlState::ActivePageName() const {
  static const std::string none;
  return active_ < 0 ? none : pages_[static_cast<std::size_t>(active_)].name;
}

void PageControlState::SetActivePage(std::string_view name) { SetActivePageIndex(static_cast<int>(IndexOf(name))); }

void PageControlState::SetActivePageIndex(int index) {
  if (index == active_ || index < 0 || index >= static_cast<int>(pages_.size())) return;
  const int before = active_;
  active_ = index;
  // Changed is emitted before the old page's onHide and the new page's onShow run.
  Changed.Emit();
  if (before >= 0 && pages_[static_cast<std::size_t>(before)].onHide) pages_[static_cast<std::size_t>(before)].onHide();
  if (pages_[static_cast<std::size_t>(index)].onShow) pages_[static_cast<std::size_t>(index)].onShow();
}

// ---- FormState

void FormState::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Changed.Emit();
}

void FormState::SetModalResult(int result) {
  if (modalResult_ == result) return;
  modalResult_ = result;
  Changed.Emit();
}

void GifAnimatorState::SetPicture(std::string bytes, int width, int height) {
  if (bytes == bytes_ && width == width_ && height == height_) return;
  bytes_ = std::move(bytes);
  width_ = width;
  height_ = height;
  Changed.Emit();
}

void MarqueeState::AddItem(MarqueeItem item) {
  items_.push_back(std::move(item));
  Changed.Emit();
}

void MarqueeState::ClearItems() {
  if (items_.empty()) return;
  items_.clear();
  Changed.Emit();
}

}  // namespace zorvat
