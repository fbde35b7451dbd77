// The lambdas of a std::visit over the practice problems' variants, one for
// each kind, as one callable.
#pragma once

namespace voltrix {

template <class... Ts>
struct overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
overloaded(Ts...) -> overloaded<Ts...>;

}  // namespace voltrix
