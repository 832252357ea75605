// The page "Duyurular": the dealer's announcements, one large picture each, loaded in the
// background whenever the page is shown; a double-click follows the announcement to the
// campaign page, the new-items page or a stock search.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "controls/controls.h"
#include "controls/grid_view.h"
#include "net/server_call.h"
#include "protocol/memtable.h"

namespace zorvat {

// The main window's parts that the page works with.
struct AnnouncementsFrame {
  Connection& bagc;
  BusyAnimationState& gifduyuru;
};

class AnnouncementsPage {
 public:
  explicit AnnouncementsPage(AnnouncementsFrame frame);

  // The page became visible: reloads the announcements. Ignored while the previous load still
  // runs, so that one load at a time replaces the rows.
  void sTabSheetduyuruShow();
  // Follows the focused announcement's target; nothing for a blank one.
  void cxGridduyuruBandedDuyuruDblClick();

  // One row per announcement, in the dealer's order: the picture's bytes (none when it has
  // no picture), its title and its target; before its view, which lets go of it first.
  MemTable duyurular;
  GridView cxGridduyuruBandedDuyuru{"cxGridduyuruBandedDuyuru"};
  ControlState cxGridduyuru{"cxGridduyuru"};

  // Goes where an announcement or an advertisement leads: "#KAMPANYA#", "#YENİ#" or a search.
  std::function<void(const std::string& arama)> FollowTarget;

 private:
  void BuildColumns();
  // The background part: the announcements in a table of their own. Picture text that is
  // not hexadecimal throws, as an error of the call does.
  static LoadedTable DuyuruAl(const std::shared_ptr<Connection>& copy);
  void Loaded(LoadedTable loaded);

  AnnouncementsFrame c_;
  bool loading_ = false;
};

}  // namespace zorvat
