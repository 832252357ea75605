// The handlers of every remote method, by group.
#pragma once

#include "server/method_context.h"

namespace zorvat::server {

void RegisterSystemMethods(MethodRegistry& registry);
// Login, the account card and mail (methods_login.cpp).
void RegisterOturumMethods(MethodRegistry& registry);
// Stock search, new and campaign items, pictures, stock movements (methods_catalogue.cpp).
void RegisterKatalogMethods(MethodRegistry& registry);
// The basket and the overdue warning (methods_basket.cpp).
void RegisterSepetMethods(MethodRegistry& registry);
// Delivery, cargo and sending an order (methods_ordering.cpp).
void RegisterSiparisMethods(MethodRegistry& registry);
// The representatives' customer selection (methods_customer_selection.cpp).
void RegisterCariSecimMethods(MethodRegistry& registry);
// Previous orders, their lines and footers, open balances, all order lines (methods_order_history.cpp).
void RegisterSiparisGecmisiMethods(MethodRegistry& registry);
// Closing, setting and repricing an open balance (methods_order_balance.cpp).
void RegisterBakiyeMethods(MethodRegistry& registry);
// Invoices, collections and the card payment receipt (methods_documents.cpp).
void RegisterEvrakMethods(MethodRegistry& registry);
// The account statement and the account status for the payment page (methods_statement.cpp).
void RegisterEkstreMethods(MethodRegistry& registry);
// The representatives' reports and report documents (methods_reports.cpp).
void RegisterRaporMethods(MethodRegistry& registry);
// Scrolling text, page counters, announcements, banners, opening advertisements (methods_info.cpp).
void RegisterBilgiMethods(MethodRegistry& registry);

// All of them.
MethodRegistry AllMethods();

}  // namespace zorvat::server
