// Checking an instance's minimal definition at compile time.
//
// A class whose defaults call one another (ap and liftA2, eq and ne, foldMap
// and foldr, ...) would let an instance that defines neither compile and then
// recurse without end at run time.  To catch that, the defaults class
// declares, for each operation of such a group, a probe overload taking a
// type no instance's operation takes:
//
//   template <class F>
//   struct ApplicativeDefaults {
//     static core::detail::Defaulted ap(core::detail::DefaultProbe);
//     static core::detail::Defaulted liftA2(core::detail::DefaultProbe);
//     ...
//   };
//
// An instance that declares its own `ap`, with any signature, hides every
// overload of that name in its bases, the probe included.  So the probe is
// reachable through the instance exactly when the instance did not define
// the operation:
//
//   template <class F>
//   concept DefinesAp = CORE_DEFINES(ap, Applicative<F>);
//
// The class then uses these per-operation concepts twice: in each default of
// the group, as a static_assert with a one-line message naming the class and
// the operations to define ("Applicative instance: define ap or liftA2"), and
// in the class's concept (IsApplicative<F> is false for an incomplete
// instance, so the constrained free functions report it).
//
// The probes are declared, never defined: they are only named in
// requirements.  An instance that does not derive from the defaults has no
// probe and counts as defining every operation (it has no defaults to fall
// back on, so a missing operation is an ordinary "no member" error).
#pragma once

#include <concepts>

namespace core::detail {

// The probe's parameter: no operation of any instance takes it.
struct DefaultProbe {
  explicit DefaultProbe() = default;
};

// The probe's result.
struct Defaulted {
  explicit Defaulted() = default;
};

template <class R>
concept IsDefaulted = std::same_as<R, Defaulted>;

}  // namespace core::detail

// CORE_DEFINES(op, Instance...): true when the instance declares its own
// `op` rather than reaching the probe of its defaults class.  The instance
// is the trailing argument so that it may contain commas (Adjunction<F, U>).
#define CORE_DEFINES(op, ...) \
  (!requires { { __VA_ARGS__::op(::core::detail::DefaultProbe{}) } -> ::core::detail::IsDefaulted; })
