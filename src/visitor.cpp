/*
 * Walks a type once and gathers two flags about the parameters and lifetimes in it. The flags are
 * only ever set, so the order of the nodes does not matter.
 */
#include "visitor.h"

namespace brintock::visitor {
namespace {

struct TypeVisitor final : Visitor, Findings {
  explicit TypeVisitor(const ParamBorrowMap& map) : param_borrow_map(map) {}

  void visit_lifetime(const Node& lifetime) override {
    if (lifetime_name(lifetime) != "static") found_lifetime = true;
  }

  // In `Vec<T>` the outer path is no single name and is passed over, but the walk then shows `T`
  // by itself. An entry with an empty optional marks a parameter that does not borrow.
  void visit_type_path(const Node& type_path) override {
    const Ident* name = path_single_ident(type_path.tokens);
    if (!name) return;
    const auto param = param_borrow_map.find(name->text);
    if (param == param_borrow_map.end()) return;
    found_type_param = true;
    if (param->second) found_lifetime = true;
  }

  const ParamBorrowMap& param_borrow_map;
};

}  // namespace

Findings check_type_for_parameters(const Type& type, const ParamBorrowMap& param_borrow_map) {
  TypeVisitor visitor(param_borrow_map);
  walk_type(type, visitor);
  return {visitor.found_type_param, visitor.found_lifetime};
}

}  // namespace brintock::visitor
