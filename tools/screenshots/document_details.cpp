// The invoice and collection detail windows with the demonstration server's data, as the
// account statement opens them for AHMET: his invoice with the most lines, and his card
// payment's collection with "PDF Al".
#include <optional>
#include <string>

#include "history/collection_detail.h"
#include "history/invoice_detail.h"
#include "net/proxim.h"
#include "protocol/table_codec.h"
#include "tools/screenshots/demo_server.h"
#include "tools/screenshots/scene.h"
#include "ui/windows/collection_detail_window.h"
#include "ui/windows/invoice_detail_window.h"

namespace zorvat::display {
namespace {

// The statement's rows of the account, as the statement page loads them.
void LoadStatement(Connection& bagc, std::int32_t carino, MemTable& ekstre) {
  // The connection is opened for the one call and closed again. Later callers open it themselves.
  bagc.Open();
  TServerMethods1Client proxy(&bagc);
  LoadTable(*proxy.CariEkstreVer(carino), ekstre);
  bagc.Close();
}

// Gives the IDNO of the statement line only when its TURADI contains kind. Otherwise it gives
// nullopt, which the callers skip.
std::optional<std::int32_t> IdnoOfKind(const MemTable& ekstre, std::size_t line, std::string_view kind) {
  if (ekstre.FieldByName("TURADI").StringAt(line).find(kind) == std::string::npos) return std::nullopt;
  return static_cast<std::int32_t>(ekstre.FieldByName("IDNO").LargeIntAt(line));
}

std::unique_ptr<QWidget> InvoiceScene() {
  auto scene = std::make_unique<SceneWindow>();
  // State keeps the connection alive as long as the scene. The window built below uses it after
  // this function returns.
  auto& bagc = scene->State<Connection>(DemoConnection());
  const TSonucBilgisi sbilgi = DemoRecord("DEMO-AHMET");
  MemTable ekstre;
  LoadStatement(bagc, sbilgi.CARINO(), ekstre);
  std::int32_t chosen = 0;
  std::size_t most = 0;
  // Picks the invoice with the most lines. Ties keep the earlier one, since a count must be
  // strictly greater to win. Invoices whose lines cannot be fetched are passed over. With no
  // invoice at all, chosen stays 0.
  for (std::size_t line = 0; line < ekstre.RecordCount(); ++line) {
    const std::optional<std::int32_t> idno = IdnoOfKind(ekstre, line, "Fatura");
    MemTable lines;
    if (!idno || !FaturaSatirlariAl(bagc, sbilgi, lines, *idno) || lines.RecordCount() <= most) continue;
    most = lines.RecordCount();
    chosen = *idno;
  }
  auto& invoice = scene->State<Tayrinti_fatura>();
  // The chosen invoice's lines are fetched again into the window's own state. The loop's tables
  // are discarded.
  FaturaSatirlariAl(bagc, sbilgi, invoice.fatura, chosen);
  FaturaAltAl(bagc, invoice.alt, chosen);
  invoice.EnIyile();

  // The scene is the window's Qt parent, so the scene owns and deletes it.
  auto* window = new InvoiceDetailWindow(invoice, scene.get());
  const QSize extent = window->size();
  return OnScene(std::move(scene), window, extent);
}

std::unique_ptr<QWidget> CollectionScene() {
  auto scene = std::make_unique<SceneWindow>();
  auto& bagc = scene->State<Connection>(DemoConnection());
  const TSonucBilgisi sbilgi = DemoRecord("DEMO-AHMET");
  MemTable ekstre;
  LoadStatement(bagc, sbilgi.CARINO(), ekstre);
  auto& collection = scene->State<Tayrinti_tahsilat>(bagc, std::filesystem::temp_directory_path());
  // The loop ends at the first collection line for which SetCardPayment leaves sirano non-zero. A
  // line that TahsilatAl cannot resolve passes 0 instead.
  for (std::size_t line = 0; line < ekstre.RecordCount() && collection.sirano == 0; ++line) {
    const std::optional<std::int32_t> idno = IdnoOfKind(ekstre, line, "Tahsilat");
    if (!idno) continue;
    collection.SetCardPayment(TahsilatAl(bagc, collection.TAH, *idno).value_or(0));
  }
  collection.EnIyile();

  auto* window = new CollectionDetailWindow(collection, scene.get());
  const QSize extent = window->size();
  return OnScene(std::move(scene), window, extent);
}

// Each SceneRecord pairs a file name with the function that builds its scene.
const SceneRecord kInvoice("fatura_ayrinti", InvoiceScene);
const SceneRecord kCollection("tahsilat_ayrinti", CollectionScene);

}  // namespace
}  // namespace zorvat::display
