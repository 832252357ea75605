/*
 * Builds the registry of every remote method's handlers: each group's registration function adds
 * its own handlers to one shared registry, which is then returned by value.
 */
#include "server/methods/methods.h"

namespace zorvat::server {

MethodRegistry AllMethods() {
  // Starts empty, so a method that no group below adds is not among its handlers.
  MethodRegistry registry;
  RegisterSystemMethods(registry);
  RegisterLoginMethods(registry);
  RegisterCatalogueMethods(registry);
  RegisterBasketMethods(registry);
  RegisterOrderingMethods(registry);
  RegisterCustomerSelectionMethods(registry);
  RegisterOrderHistoryMethods(registry);
  RegisterOrderPadMethods(registry);
  RegisterOrderBalanceMethods(registry);
  RegisterDocumentMethods(registry);
  RegisterStatementMethods(registry);
  RegisterReportMethods(registry);
  RegisterInfoMethods(registry);
  return registry;
}

}  // namespace zorvat::server
