// The plain state of the controls a window's logic owns, named as the windows name their
// components (`araedit`, `Button1`, `gifstokara`); each carries that name, given where the logic
// declares it (`EditState araedit{"araedit"};`). The toolkit layer binds each to a widget
// named after it, both ways: a changed state repaints its widget, a user's edit or click
// updates the state and calls the handler. Tests drive the same objects without any widget.
// Everything here lives on the user-interface thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/signal.h"
#include "controls/symbols.h"

namespace zorvat {

class ControlState {
 public:
  // The component name; empty for a control the program does not name.
  explicit ControlState(std::string name = {}) : name_(std::move(name)) {}
  ControlState(const ControlState&) = delete;
  ControlState& operator=(const ControlState&) = delete;
  virtual ~ControlState();

  const std::string& Name() const { return name_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { Assign(enabled_, enabled); }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { Assign(visible_, visible); }
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint) { Assign(hint_, std::move(hint)); }

  // One control of the program has the keyboard focus at a time.
  bool Focused() const { return focused_ == this; }
  void SetFocus();
  // The widget reports that the user moved the focus into it.
  void FocusTakenByUser() { focused_ = this; }

  Signal<> Changed;         // any property changed: show the state again
  Signal<> FocusRequested;  // the logic asked for the keyboard focus
  Signal<> Destroying;      // the state is going away: its widget lets go of it

 protected:
  template <class T>
  void Assign(T& member, T value) {
    if (member == value) return;
    member = std::move(value);
    Changed.Emit();
  }

 private:
  static inline const ControlState* focused_ = nullptr;
  std::string name_;
  bool enabled_ = true;
  bool visible_ = true;
  std::string hint_;
};

class LabelState : public ControlState {
 public:
  using ControlState::ControlState;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { Assign(caption_, std::move(caption)); }

 private:
  std::string caption_;
};

class ButtonState : public ControlState {
 public:
  using ControlState::ControlState;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { Assign(caption_, std::move(caption)); }
  // What a click of the user does: the handler runs only on an enabled, visible button.
  void Click();

  std::function<void()> OnClick;

 private:
  std::string caption_;
};

enum class CharCase : std::uint8_t { Normal, Upper };

// A single-line edit. Positions count characters (code points), not bytes.
class EditState : public ControlState {
 public:
  using ControlState::ControlState;

  const std::string& Text() const { return text_; }
  // Sets the text from code: no key handler runs, the caret goes to the start.
  void SetText(std::string text);
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  std::string SelText() const;
  void SetSelection(int start, int length);
  void SelectAll();
  CharCase Casing() const { return casing_; }
  void SetCasing(CharCase casing) { Assign(casing_, casing); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { Assign(readOnly_, readOnly); }

  // Types the characters as the user does, one key at a time: OnKeyPress sees each key
  // first and may replace it or set it to 0 to swallow it; a printable key then replaces
  // the selection (as a capital in an upper-case box); Enter, Escape and other control
  // keys insert nothing; Backspace deletes the selection or the character before the caret.
  void Type(std::string_view keys);
  // The widget reports the text and selection after an edit of its own (a paste, Delete).
  void EditedByUser(std::string text, int selStart, int selLength);

  std::function<void(char32_t& key)> OnKeyPress;
  std::function<void()> OnChange;

 private:
  void TypeKey(char32_t key);
  void ReplaceSelection(std::u32string_view replacement);
  void ClampSelection();

  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  CharCase casing_ = CharCase::Normal;
  bool readOnly_ = false;
};

class MemoState : public ControlState {
 public:
  using ControlState::ControlState;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { Assign(text_, std::move(text)); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { Assign(readOnly_, readOnly); }
  void EditedByUser(std::string text);
  // Selects the whole text in the widget.
  void SelectAll() { SelectAllRequested.Emit(); }

  std::function<void()> OnChange;
  Signal<> SelectAllRequested;

 private:
  std::string text_;
  bool readOnly_ = false;
};

class CheckBoxState : public ControlState {
 public:
  using ControlState::ControlState;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { Assign(caption_, std::move(caption)); }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { Assign(checked_, checked); }
  // The user's click: toggles the tick, then runs OnClick.
  void Click();

  std::function<void()> OnClick;

 private:
  std::string caption_;
  bool checked_ = false;
};

// Radio groups and drop-down lists: a list of items and the chosen one (-1: none).
class ChoiceState : public ControlState {
 public:
  using ControlState::ControlState;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { Assign(caption_, std::move(caption)); }
  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  std::string SelectedText() const;
  // The user's choice: sets the index, then runs OnChange.
  void ChosenByUser(int index);

  std::function<void()> OnChange;

 private:
  std::string caption_;
  std::vector<std::string> items_;
  int itemIndex_ = -1;
};

// Spin and number boxes: a number within limits, shown by a display format.
class NumberEditState : public ControlState {
 public:
  explicit NumberEditState(std::string name = {});
  double Value() const { return value_; }
  void SetValue(double value);
  double Minimum() const { return minimum_; }
  double Maximum() const { return maximum_; }
  void SetLimits(double minimum, double maximum);
  const std::string& DisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(std::string format) { Assign(displayFormat_, std::move(format)); }
  double Increment() const { return increment_; }
  void SetIncrement(double increment) { Assign(increment_, increment); }
  std::string DisplayText() const;
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { Assign(readOnly_, readOnly); }
  void EditedByUser(double value);
  // The widget reports a key going down or up (virtual key codes); a handler that sets the
  // key to 0 consumes it.
  int KeyDown(int key);
  int KeyUp(int key);

  std::function<void()> OnChange;
  std::function<void(int& key)> OnKeyDown;
  std::function<void(int& key)> OnKeyUp;

 private:
  bool readOnly_ = false;
  double value_ = 0;
  double minimum_ = 0;
  double maximum_ = 0;  // no limits while minimum equals maximum
  double increment_ = 1;
  std::string displayFormat_;
};

// A picture shown from bytes in a file format the toolkit recognises (JPEG, PNG, BMP);
// empty bytes show the picture the control starts with.
class PictureState : public ControlState {
 public:
  using ControlState::ControlState;

  const std::string& Bytes() const { return bytes_; }
  void SetBytes(std::string bytes) { Assign(bytes_, std::move(bytes)); }

 private:
  std::string bytes_;
};

// A picture fetched from a web address by the toolkit layer, in the background.
class UrlPictureState : public ControlState {
 public:
  using ControlState::ControlState;

  const std::string& Url() const { return url_; }
  void SetUrl(std::string url) { Assign(url_, std::move(url)); }

 private:
  std::string url_;
};

// A panel whose height the logic sets, in pixels.
class PanelState : public ControlState {
 public:
  explicit PanelState(std::string name, int height) : ControlState(std::move(name)), height_(height) {}

  int Height() const { return height_; }
  void SetHeight(int height) { Assign(height_, height); }

 private:
  int height_;
};

// A GIF animation: the bytes it plays (empty for none) and the size the logic gave it, which
// follows the picture along the side the window lets it grow.
class GifAnimatorState : public ControlState {
 public:
  using ControlState::ControlState;

  const std::string& Bytes() const { return bytes_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetPicture(std::string bytes, int width, int height);
  void Clear() { SetPicture({}, 0, 0); }

 private:
  std::string bytes_;
  int width_ = 0;
  int height_ = 0;
};

// One item of a marquee: a simple HTML text, or a picture in a file format the toolkit
// recognises (the owner-drawn bitmap item).
struct MarqueeItem {
  std::string html;
  std::string picture;

  bool operator==(const MarqueeItem&) const = default;
};

// A line of items that scrolls along while the marquee runs; it runs also with no item.
class MarqueeState : public ControlState {
 public:
  MarqueeState(std::string name, int height) : ControlState(std::move(name)), height_(height) {}

  const std::vector<MarqueeItem>& Items() const { return items_; }
  void AddItem(MarqueeItem item);
  void ClearItems();
  bool Running() const { return running_; }
  void Start() { Assign(running_, true); }
  void Stop() { Assign(running_, false); }
  int Height() const { return height_; }
  void SetHeight(int height) { Assign(height_, height); }

 private:
  std::vector<MarqueeItem> items_;
  bool running_ = false;
  int height_;
};

// Date pickers hold a day serial: days since 30 December 1899, the fraction the time.
class DateEditState : public ControlState {
 public:
  using ControlState::ControlState;

  double Date() const { return date_; }
  void SetDate(double date) { Assign(date_, date); }
  void EditedByUser(double date);

  std::function<void()> OnChange;

 private:
  double date_ = 0;
};

// A small busy animation: it runs while it is visible.
class BusyAnimationState : public ControlState {
 public:
  explicit BusyAnimationState(std::string name = {}) : ControlState(std::move(name)) { SetVisible(false); }
};

// A progress bar: the position out of the maximum.
class ProgressBarState : public ControlState {
 public:
  using ControlState::ControlState;

  std::int64_t Max() const { return max_; }
  std::int64_t Position() const { return position_; }
  void SetMax(std::int64_t max) { Assign(max_, max); }
  void SetPosition(std::int64_t position) { Assign(position_, position); }

 private:
  std::int64_t max_ = 100;
  std::int64_t position_ = 0;
};

// An embedded web browser: the address it was sent to.
class WebBrowserState : public ControlState {
 public:
  using ControlState::ControlState;

  const std::string& Url() const { return url_; }
  // Goes to the address, also when it is the one shown: that page is loaded anew.
  void Navigate(std::string url) {
    url_ = std::move(url);
    ++navigations_;
    Changed.Emit();
  }
  // How many times Navigate was asked; the widget loads once for each.
  int Navigations() const { return navigations_; }

 private:
  std::string url_;
  int navigations_ = 0;
};

struct MenuItemState {
  std::string name;
  std::string caption;  // "-" for a separator
  bool visible = true;
  bool enabled = true;
  std::function<void()> onClick;

  bool IsSeparator() const { return caption == "-"; }
};

class PopupMenuState {
 public:
  // The component name, as a control's.
  explicit PopupMenuState(std::string name = {}) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  MenuItemState& Add(std::string name, std::string caption, std::function<void()> onClick = {});
  void AddSeparator();
  MenuItemState& Item(std::string_view name);
  const std::vector<MenuItemState>& Items() const { return items_; }
  // The user chose the item.
  void Choose(std::string_view name);

 private:
  std::string name_;
  std::vector<MenuItemState> items_;
};

struct TabSheetState {
  std::string name;
  std::string caption;
  Icon image = Icon::None;
  bool tabVisible = true;
  std::function<void()> onShow;
  std::function<void()> onHide;
};

class PageControlState : public ControlState {
 public:
  using ControlState::ControlState;

  TabSheetState& AddPage(TabSheetState page);
  TabSheetState& AddPage(std::string name, std::string caption, Icon image);
  std::size_t PageCount() const { return pages_.size(); }
  const TabSheetState& Page(std::size_t index) const { return pages_.at(index); }
  std::size_t IndexOf(std::string_view name) const;
  void SetCaption(std::string_view name, std::string caption);
  void SetTabVisible(std::string_view name, bool visible);
  // What runs when the page becomes visible.
  void OnShow(std::string_view name, std::function<void()> onShow) {
    pages_.at(IndexOf(name)).onShow = std::move(onShow);
  }
  // What runs when the page stops being the visible one.
  void OnHide(std::string_view name, std::function<void()> onHide) {
    pages_.at(IndexOf(name)).onHide = std::move(onHide);
  }
  // -1 when no page is active.
  int ActivePageIndex() const { return active_; }
  const std::string& ActivePageName() const;
  // Makes the page active as a click on its tab does: the old page's onHide, then the new
  // page's onShow. Activating the active page does nothing.
  void SetActivePage(std::string_view name);
  void SetActivePageIndex(int index);

 private:
  std::vector<TabSheetState> pages_;
  int active_ = -1;
};

// A window's own state: the caption and the modal result that closes it.
class FormState {
 public:
  FormState() = default;
  FormState(const FormState&) = delete;
  FormState& operator=(const FormState&) = delete;
  virtual ~FormState() = default;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  int ModalResult() const { return modalResult_; }
  // A result other than 0 closes the window shown modally.
  void SetModalResult(int result);
  // Whether the user may close the window now, by its close box or Escape; a window whose
  // own work still runs refuses. Its own buttons ask their logic instead.
  virtual bool CanClose() const { return true; }

  Signal<> Changed;

 private:
  std::string caption_;
  int modalResult_ = 0;
};

}  // namespace zorvat
