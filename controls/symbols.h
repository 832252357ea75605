// The program's pictures by meaning; the toolkit layer draws them. Icon cells of grids map
// a field's value to one of them and to the description a user reads in filters and tips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorvat {

enum class Icon : std::uint8_t {
  None,  // no picture
  // Stock status codes 0 to 5.
  StatusNone,
  StatusInStock,
  StatusPhone,
  StatusOnTheWay,
  StatusSpecialOrder,
  StatusSupply,
  // Flags of the lists.
  InStock,
  OutOfStock,
  Picture,
  New,
  Campaign,
  Yes,
  // Pages of the main window.
  StockList,
  Basket,
  PreviousOrders,
  AccountStatement,
  NewStock,
  CampaignStock,
  Announcements,
  Balances,
  OnlinePayment,
  Contact,
  // Buttons.
  Search,
  Clear,
  Previous,
  Next,
  Menu,
};

// One value of an icon cell: the field's text, the picture and its description.
struct IconValue {
  std::string value;
  Icon icon = Icon::None;
  std::string description;
};

// Stock status codes 0 to 5 with the legend's meanings.
std::vector<IconValue> StatusIcons();
// "VAR" and "YOK" of the second store.
std::vector<IconValue> StoreIcons();
// A 0/1 flag: the picture for 1, none for 0, described "Hayır" and "Evet".
std::vector<IconValue> YesNoIcons(Icon forOne);

}  // namespace zorvat
