#include "catalogue/list_columns.h"

namespace zorvat {

std::string ColumnName(std::string_view view, std::string_view field) {
  std::string name(view);
  name += field;
  return name;
}

void SutunlariEkle(GridView& view, std::string_view onek, std::span<const ListeSutunu> sutunlar) {
  for (const ListeSutunu& tanim : sutunlar) {
    GridColumn& kolon = view.AddColumn(ColumnName(onek, tanim.alan), tanim.alan, tanim.baslik);
    kolon.visible = tanim.baslangic == Baslangic::Gorunur;
    kolon.offered = tanim.baslangic != Baslangic::Sunulmaz;
    kolon.tag = tanim.agirlik;
    kolon.kind = tanim.tur;
    if (tanim.simgeler != nullptr) kolon.icons = tanim.simgeler();
  }
}

double AlanSayisi(const MemTable& tablo, std::size_t kayit, std::string_view alan) {
  const Field* field = tablo.FindField(alan);
  return field == nullptr || field->IsNullAt(kayit) ? 0.0 : field->FloatAt(kayit);
}

std::string AlanMetni(const MemTable& tablo, std::size_t kayit, std::string_view alan) {
  const Field* field = tablo.FindField(alan);
  return field == nullptr ? std::string() : field->StringAt(kayit);
}

}  // namespace zorvat
