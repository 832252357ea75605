// The handlers of every remote method, by group.
#pragma once

#include "server/methods/method_context.h"

namespace zorvat::server {

void RegisterSystemMethods(MethodRegistry& registry);
// Login, the account card and mail (methods_login.cpp).
void RegisterLoginMethods(MethodRegistry& registry);
// Stock search, new and campaign items, pictures, stock movements (methods_catalogue.cpp).
void RegisterCatalogueMethods(MethodRegistry& registry);
// The basket and the overdue warning (methods_basket.cpp).
void RegisterBasketMethods(MethodRegistry& registry);
// Delivery, cargo and sending an order (methods_ordering.cpp).
void RegisterOrderingMethods(MethodRegistry& registry);
// The representatives' customer selection (methods_customer_selection.cpp).
void RegisterCustomerSelectionMethods(MethodRegistry& registry);
// Previous orders, their lines and footers, open balances, all order lines (methods_order_history.cpp).
void RegisterOrderHistoryMethods(MethodRegistry& registry);
// The order pad, ordering an earlier order again, equivalent parts (methods_order_pad.cpp).
void RegisterOrderPadMethods(MethodRegistry& registry);
// Closing, setting and repricing an open balance (methods_order_balance.cpp).
void RegisterOrderBalanceMethods(MethodRegistry& registry);
// Invoices, collections and the card payment receipt (methods_documents.cpp).
void RegisterDocumentMethods(MethodRegistry& registry);
// The account statement and the account status for the payment page (methods_statement.cpp).
void RegisterStatementMethods(MethodRegistry& registry);
// The representatives' reports and report documents (methods_reports.cpp).
void RegisterReportMethods(MethodRegistry& registry);
// Scrolling text, page counters, announcements, banners, opening advertisements (methods_info.cpp).
void RegisterInfoMethods(MethodRegistry& registry);

// All of them.
MethodRegistry AllMethods();

}  // namespace zorvat::server
