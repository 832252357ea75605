/*
 * Keeps the dealer's announcements in the in-memory table duyurular and shows them in a grid view
 * whose only visible column is the picture. Showing the page starts a background load on a cloned
 * connection. Until Loaded runs, the busy animation shows, the grid is disabled and the view is
 * held between BeginUpdate and EndUpdate. Loaded swaps in the new rows and undoes all of that. A
 * double-click reads the focused row's target and passes it to FollowTarget.
 */
#include "info/announcements.h"

#include "base/formats.h"
#include "base/text.h"
#include "net/connection.h"
#include "net/connection_check.h"
#include "protocol/records.h"
#include "services/async.h"
#include "services/message.h"
#include "services/services.h"

namespace zorvat {

namespace {

constexpr const char* kPicture = "duyuru";
constexpr const char* kTitle = "baslik";
constexpr const char* kTarget = "arama";
constexpr int kPictureWidth = 605;
constexpr int kRowHeight = 405;

// Both the page's table and every background table are built here, so the tables that Loaded
// exchanges always have the same three fields in the same order.
void DefineAnnouncementFields(MemTable& table) {
  table.DefineFields({{kPicture, FieldType::Blob}, {kTitle, FieldType::String}, {kTarget, FieldType::String}});
  table.CreateDataSet();
}

}  // namespace

AnnouncementsPage::AnnouncementsPage(AnnouncementsFrame frame) : c_(frame) {
  // The fields exist before BuildColumns adds columns named after them and binds the table as the
  // view's data source.
  DefineAnnouncementFields(duyurular);
  BuildColumns();
}

// Pictures only: the title and the target ride along hidden, and the user cannot rearrange
// anything.
void AnnouncementsPage::BuildColumns() {
  GridView& view = cxGridduyuruBandedDuyuru;
  GridColumn& picture = view.AddColumn("cxGridduyuruBandedDuyuruduyuru", kPicture);
  picture.kind = CellKind::Picture;
  picture.width = kPictureWidth;
  // Title and target get columns, so the view carries their values, but they are neither shown nor
  // offered to the user.
  for (const char* hidden : {kTitle, kTarget}) {
    GridColumn& column = view.AddColumn(std::string("cxGridduyuruBandedDuyuru") + hidden, hidden);
    column.visible = false;
    column.offered = false;
  }
  GridOptions& options = view.Options();
  options.showHeader = false;
  options.showIndicator = false;
  options.rowHeight = kRowHeight;
  options.sorting = false;
  options.filterButtons = false;
  options.columnChooser = false;
  options.incSearch = false;
  view.OnDblClick = [this] { RunHandler([this] { cxGridduyuruBandedDuyuruDblClick(); }); };
  view.SetDataSource(&duyurular);
}

void AnnouncementsPage::sTabSheetduyuruShow() {
  if (loading_) return;
  loading_ = true;
  c_.gifduyuru.SetVisible(true);
  cxGridduyuru.SetEnabled(false);
  // Every load that starts here reaches Loaded, which ends this update and undoes each of the
  // other steps before it.
  cxGridduyuruBandedDuyuru.BeginUpdate();
  // The worker gets a clone taken on the user-interface thread and owned by the shared_ptr it
  // captures. It never uses c_.bagc directly.
  Async([copy = std::shared_ptr<Connection>(c_.bagc.Clone())] {
    return DuyuruAl(copy);
  })->Await([this](LoadedTable loaded) { Loaded(std::move(loaded)); });
}

// The proxy owns the returned record: everything is taken from it before the call ends. A
// null record brings no rows: the page keeps the ones it shows.
LoadedTable AnnouncementsPage::DuyuruAl(const std::shared_ptr<Connection>& copy) {
  // This stays true when no record was asked for, so only a null answer from the proxy drops the
  // table.
  bool answered = true;
  LoadedTable loaded = LoadAside(copy, [&answered](TServerMethods1Client& proxy, MemTable& table) {
    DefineAnnouncementFields(table);
    const TAcilisEkranlariki* ekranlar = proxy.AcilisEkranlarVer2();
    answered = ekranlar != nullptr;
    if (!answered) return;
    for (const TAcilisEkran& ekran : ekranlar->Ekranlar()) {
      const std::vector<std::uint8_t> resim = HexCoz(ekran.Resim());
      table.Append();
      // An empty decode leaves the picture field unset on the new row rather than storing zero
      // bytes.
      if (!resim.empty())
        table.FieldByName(kPicture).SetAsString({reinterpret_cast<const char*>(resim.data()), resim.size()});
      table.FieldByName(kTarget).SetAsString(ekran.Arama());
      table.FieldByName(kTitle).SetAsString(ekran.Baslik());
      table.Post();
    }
    table.First();
  });
  if (!answered) loaded.table.reset();
  return loaded;
}

// Only announcements that arrived replace the rows; a failed load keeps the previous ones.
void AnnouncementsPage::Loaded(LoadedTable loaded) {
  if (loaded.table) duyurular.Exchange(*loaded.table);
  cxGridduyuruBandedDuyuru.EndUpdate();
  cxGridduyuru.SetEnabled(true);
  c_.gifduyuru.SetVisible(false);
  loading_ = false;
  // The connection error is shown only after the grid, the animation and loading_ are restored, so
  // a new load can start once the user closes the message.
  if (!loaded.connected) MesajGoster(kConnectionFailed, kError, {MsgDlgBtn::OK}, MsgDlgBtn::OK);
}

void AnnouncementsPage::cxGridduyuruBandedDuyuruDblClick() {
  const std::optional<std::size_t> record = cxGridduyuruBandedDuyuru.FocusedRecord();
  if (!record) return;
  // The focused record's index is used directly as the row index in the table.
  const std::string arama = duyurular.FieldByName(kTarget).StringAt(*record);
  // Nothing happens when no FollowTarget is assigned, as well as for a blank target.
  if (Trim(arama).empty() || !FollowTarget) return;
  FollowTarget(arama);
}

}  // namespace zorvat
