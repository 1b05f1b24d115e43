// An immutable value that is one of several cases, behind a handle that copies cheaply.
// The cases may hold such handles themselves, which is how the trees in this folder are made.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <variant>

#include "expr/shared.h"

namespace vell {

// Makes one visitor out of a function for each case.
template <class... Functions>
struct by_case : Functions... {
    using Functions::operator()...;
};
template <class... Functions>
by_case(Functions...) -> by_case<Functions...>;

template <class T, class... Candidates>
concept one_of = (std::same_as<T, Candidates> || ...);

template <class... Cases>
class shared_variant {
public:
    template <one_of<Cases...> Case>
    shared_variant(Case value) : value_(shared<std::variant<Cases...>>::make(std::move(value))) {}

    // Calls the one function that takes this value's case.
    template <class... Functions>
    auto match(Functions... functions) const {
        return std::visit(by_case{functions...}, *value_);
    }

    // The same, for functions whose results differ but all convert to Result.
    template <class Result, class... Functions>
    Result match_to(Functions... functions) const {
        return std::visit<Result>(by_case{functions...}, *value_);
    }

    // Null when the value is of another case.
    template <class Case>
    const Case* as() const {
        return std::get_if<Case>(&*value_);
    }

    // The position of this value's case among the Cases.
    std::size_t case_index() const { return value_->index(); }

    // Whether one handle is a copy of the other: a cheap proof of equality, but none of difference.
    bool is_copy_of(const shared_variant& other) const { return &*value_ == &*other.value_; }

private:
    shared<std::variant<Cases...>> value_;
};

}  // namespace vell
