#pragma once

#include <optional>
#include <unordered_map>

#include "syntax/tree.h"

namespace brintock {

/// For each type parameter of the item, by name: its source-side name if it may borrow.
using ParamBorrowMap = std::unordered_map<std::string_view, std::optional<Ident>>;

namespace visitor {

struct Findings {
  /// The type names a type parameter by its bare name.
  bool found_type_param = false;
  /// The type may borrow: it holds a lifetime other than `'static`, or a may-borrow parameter.
  bool found_lifetime = false;
};

/// Tells what `type` mentions, at any depth but not inside a macro's arguments.
Findings check_type_for_parameters(const Type& type, const ParamBorrowMap& param_borrow_map);

}  // namespace visitor
}  // namespace brintock
