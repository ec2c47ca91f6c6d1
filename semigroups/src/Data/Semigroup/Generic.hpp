// Semigroup and Monoid for product types, derived from their generic
// representation: two values combine field by field with each field's own
// <>, and the empty value holds each field's mempty.
//
//   GSemigroup<G>: gmappend_ : G P -> G P -> G P
//   GMonoid<G>   : gsemigroup (the GSemigroup<G> record), gmempty_ : G P
//
//   shape G           gmappend_ x y                     gmempty_
//   ---------------   -------------------------------   --------------------
//   U1F               U1, neither operand looked at     U1
//   V1F               x (demanding it demands x)        none
//   K1F<C>            K1 (field x <> field y)           K1 (mempty of C)
//   M1F<Meta, F>      passes through to F               passes through to F
//   Prod1F<F, H>      forces x, then y; each factor     each factor
//                     combined when demanded            built when demanded
//
// There is no instance for sums (Sum1F): a type with more than one
// constructor cannot be combined field by field.
//
//   gmappend(x, y) = to (gmappend_ (from x) (from y))
//   gmempty<T>()   = to gmempty_
//
// The representation of T comes from its Generic instance
// (Data/Generics.hpp); a plain aggregate (a struct of up to 16 public fields,
// no base class) needs none: its fields are found by reflection below.
//
// GenericSemigroupMonoid<T> is a one-field wrapper with the Semigroup
// (<> = gmappend, sconcat folding from the right, stimes by repeated
// squaring) and Monoid (mempty = gmempty, mconcat folding from the right
// into mempty) instances.  A client's own type takes the same instances in
// one line:
//
//   template <> struct Data::Semigroup::Generic::Derive<Stats> : std::true_type {};
//
// Laziness: a field of the result is combined only when it is demanded.  A
// field that is a handle (a data value such as Sum<long> or List<long>, or a
// Lazy<C>) keeps its own cell, so building the result combines nothing; a
// field of a plain type (long, std::string) has to hold a value, so it is
// combined when the struct around it is demanded.
//
// Cost: gmappend and gmempty build O(1) cells until demanded; demanding the
// struct builds O(n) cells for n fields; each field combines once, when it
// is demanded, and its result is shared.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Core/HKT.hpp"
#include "Core/Lazy.hpp"
#include "Data/Generics.hpp"
#include "Data/Monoid/Class.hpp"
#include "Data/Newtype/Type.hpp"
#include "Data/Semigroup/Class.hpp"

namespace Data::Semigroup::Generic {

namespace G = Data::Generics;

using core::App;
using core::CellRef;
using core::Lazy;
using Data::Monoid::IsMonoid;
using Data::Monoid::Monoid;

// ---------------------------------------------------------------------------
// The classes

template <class F>
struct GSemigroup;

template <class F>
concept IsGSemigroup = requires { sizeof(GSemigroup<F>); };

template <class F>
struct GMonoid;

template <class F>
concept IsGMonoid = requires { sizeof(GMonoid<F>); };

template <>
struct GSemigroup<G::U1F> {
  template <class P>
  static G::U1<P> gmappend_(G::U1<P>, G::U1<P>) {
    return {};
  }
};

// A V1 has no values, so there is nothing to build: the result is x itself,
// and demanding it fails the way x does.
template <>
struct GSemigroup<G::V1F> {
  template <class P>
  static G::V1<P> gmappend_(G::V1<P> x, G::V1<P>) {
    return x;
  }
};

template <class C>
  requires IsSemigroup<C>
struct GSemigroup<G::K1F<C>> {
  template <class P>
  static G::K1<C, P> gmappend_(G::K1<C, P> x, G::K1<C, P> y) {
    return G::K1<C, P>::make(Semigroup<C>::sappend(x.unK1(), y.unK1()));
  }
};

template <class Meta, class F>
  requires IsGSemigroup<F>
struct GSemigroup<G::M1F<Meta, F>> {
  template <class P>
  static G::M1<Meta, F, P> gmappend_(G::M1<Meta, F, P> x, G::M1<Meta, F, P> y) {
    return G::M1<Meta, F, P>(GSemigroup<F>::gmappend_(x.unM1(), y.unM1()));
  }
};

// Each factor of the result is a cell of its own: a field nobody asks for is
// never combined, so a failing <> there does not fail the rest.
template <class F, class H>
  requires IsGSemigroup<F> && IsGSemigroup<H>
struct GSemigroup<G::Prod1F<F, H>> {
  template <class P>
  static G::Prod1<F, H, P> gmappend_(G::Prod1<F, H, P> x, G::Prod1<F, H, P> y) {
    return core::delay<G::Prod1<F, H, P>>([x = std::move(x), y = std::move(y)]() -> G::Prod1Rep {
      const G::Prod1Rep& a = x.whnf();
      const G::Prod1Rep& b = y.whnf();
      return {factor<F, P>(a.first, b.first), factor<H, P>(a.second, b.second)};
    });
  }

 private:
  template <class K, class P>
  static CellRef factor(CellRef a, CellRef b) {
    return core::delay<App<K, P>>([a = std::move(a), b = std::move(b)] {
             return GSemigroup<K>::gmappend_(App<K, P>(a), App<K, P>(b));
           })
        .take_cell();
  }
};

template <>
struct GMonoid<G::U1F> {
  using gsemigroup = GSemigroup<G::U1F>;
  template <class P>
  static G::U1<P> gmempty_() {
    return {};
  }
};

template <class C>
  requires IsSemigroup<C> && IsMonoid<C>
struct GMonoid<G::K1F<C>> {
  using gsemigroup = GSemigroup<G::K1F<C>>;
  template <class P>
  static G::K1<C, P> gmempty_() {
    return G::K1<C, P>::make(Monoid<C>::mempty());
  }
};

template <class Meta, class F>
  requires IsGMonoid<F>
struct GMonoid<G::M1F<Meta, F>> {
  using gsemigroup = GSemigroup<G::M1F<Meta, F>>;
  template <class P>
  static G::M1<Meta, F, P> gmempty_() {
    return G::M1<Meta, F, P>(GMonoid<F>::template gmempty_<P>());
  }
};

template <class F, class H>
  requires IsGMonoid<F> && IsGMonoid<H>
struct GMonoid<G::Prod1F<F, H>> {
  using gsemigroup = GSemigroup<G::Prod1F<F, H>>;
  template <class P>
  static G::Prod1<F, H, P> gmempty_() {
    return G::Prod1<F, H, P>::make(factor<F, P>(), factor<H, P>());
  }

 private:
  template <class K, class P>
  static App<K, P> factor() {
    return core::delay<App<K, P>>([] { return GMonoid<K>::template gmempty_<P>(); });
  }
};

// The selectors: gmappend_ finds the instance from its operands' tag,
// gmempty_ is given the tag and the parameter.
template <class GP>
  requires IsGSemigroup<core::TagOf<GP>>
GP gmappend_(GP x, GP y) {
  return GSemigroup<core::TagOf<GP>>::gmappend_(std::move(x), std::move(y));
}

template <class F, class P>
  requires IsGMonoid<F>
App<F, P> gmempty_() {
  return GMonoid<F>::template gmempty_<P>();
}

// ---------------------------------------------------------------------------
// Reflection on a plain aggregate: the number of fields by trying braced
// initialisers of growing length, the fields themselves by structured
// binding.  The representation has the shape a derived Generic instance
// would have: the fields as a balanced product, left half first, each a
// K1 under an M1 that names it.

inline constexpr std::size_t kMaxAggregateFields = 16;

// The metadata tags of an aggregate's representation.
template <class T>
struct AggregateDatatype {};
template <class T>
struct AggregateConstructor {};
template <class T, std::size_t I>
struct AggregateField {};

namespace detail {

// Converts to any field type (declared only: used in unevaluated probes).
struct AnyField {
  template <class U>
  operator U() const;
};
template <std::size_t>
using AnyFieldAt = AnyField;

template <class T, std::size_t... I>
constexpr bool takes_initialisers(std::index_sequence<I...>) {
  return requires { T{AnyFieldAt<I>{}...}; };
}

// The longest braced initialiser T takes, counting down from one more than
// the maximum (a field without a default value rules out shorter ones).
template <class T, std::size_t N = kMaxAggregateFields + 1>
constexpr std::size_t count_fields() {
  if constexpr (N == 0 || takes_initialisers<T>(std::make_index_sequence<N>{})) return N;
  else return count_fields<T, N - 1>();
}

template <std::size_t N>
inline constexpr bool kReflected = N <= kMaxAggregateFields;

// References to the N fields of t, in declaration order.
template <std::size_t N, class T>
auto tie_fields(T& t) {
  // clang-format off
  if constexpr (N == 0) { return std::tuple<>(); }
  else if constexpr (N == 1) { auto& [a] = t; return std::tie(a); }
  else if constexpr (N == 2) { auto& [a, b] = t; return std::tie(a, b); }
  else if constexpr (N == 3) { auto& [a, b, c] = t; return std::tie(a, b, c); }
  else if constexpr (N == 4) { auto& [a, b, c, d] = t; return std::tie(a, b, c, d); }
  else if constexpr (N == 5) { auto& [a, b, c, d, e] = t; return std::tie(a, b, c, d, e); }
  else if constexpr (N == 6) { auto& [a, b, c, d, e, f] = t; return std::tie(a, b, c, d, e, f); }
  else if constexpr (N == 7) { auto& [a, b, c, d, e, f, g] = t; return std::tie(a, b, c, d, e, f, g); }
  else if constexpr (N == 8) { auto& [a, b, c, d, e, f, g, h] = t; return std::tie(a, b, c, d, e, f, g, h); }
  else if constexpr (N == 9) { auto& [a, b, c, d, e, f, g, h, i] = t; return std::tie(a, b, c, d, e, f, g, h, i); }
  else if constexpr (N == 10) { auto& [a, b, c, d, e, f, g, h, i, j] = t; return std::tie(a, b, c, d, e, f, g, h, i, j); }
  else if constexpr (N == 11) { auto& [a, b, c, d, e, f, g, h, i, j, k] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k); }
  else if constexpr (N == 12) { auto& [a, b, c, d, e, f, g, h, i, j, k, l] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l); }
  else if constexpr (N == 13) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m); }
  else if constexpr (N == 14) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n); }
  else if constexpr (N == 15) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o); }
  else if constexpr (N == 16) { auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p] = t; return std::tie(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p); }
  else { static_assert(kReflected<N>, "Data.Semigroup.Generic: an aggregate of more than 16 fields is not reflected; declare its representation with Data::Generics::Generic"); return std::tuple<>(); }
  // clang-format on
}

template <class T>
inline constexpr std::size_t kFieldCount = count_fields<T>();

// The declared type of field I, and the type K1 holds for it: a Lazy<C>
// field is a C in its own cell.
template <class T, std::size_t I>
using Member = std::remove_cvref_t<
    std::tuple_element_t<I, decltype(tie_fields<kFieldCount<T>>(std::declval<T&>()))>>;

template <class M>
struct FieldValue {
  using type = M;
};
template <class C>
struct FieldValue<Lazy<C>> {
  using type = C;
};
template <class T, std::size_t I>
using Value = typename FieldValue<Member<T, I>>::type;

// The product of fields Lo .. Hi-1 (Hi > Lo), split as a derived instance
// splits it: the first half (rounded down) on the left.
template <class T, std::size_t Lo, std::size_t Hi>
auto shape() {
  if constexpr (Hi - Lo == 1) {
    return std::type_identity<G::M1F<AggregateField<T, Lo>, G::K1F<Value<T, Lo>>>>{};
  } else {
    constexpr std::size_t Mid = Lo + (Hi - Lo) / 2;
    return std::type_identity<G::Prod1F<typename decltype(shape<T, Lo, Mid>())::type,
                                        typename decltype(shape<T, Mid, Hi>())::type>>{};
  }
}
template <class T, std::size_t Lo, std::size_t Hi>
using Shape = typename decltype(shape<T, Lo, Hi>())::type;

// All the fields: U1 for a struct without any.
template <class T>
auto fields_shape() {
  if constexpr (kFieldCount<T> == 0) return std::type_identity<G::U1F>{};
  else return std::type_identity<Shape<T, 0, kFieldCount<T>>>{};
}

}  // namespace detail

// A struct of fields, as structured binding can take it apart.
template <class T>
concept Aggregate = std::is_aggregate_v<T> && std::is_class_v<T>;

template <Aggregate T>
struct AggregateGeneric {
  static constexpr std::size_t size = detail::kFieldCount<T>;
  static_assert(detail::kReflected<size>,
                "Data.Semigroup.Generic: an aggregate of more than 16 fields is not reflected; "
                "declare its representation with Data::Generics::Generic");

 private:
  template <std::size_t I>
  using Member = detail::Member<T, I>;
  template <std::size_t I>
  using Value = detail::Value<T, I>;
  template <std::size_t Lo, std::size_t Hi>
  using Shape = detail::Shape<T, Lo, Hi>;

 public:
  using fields = typename decltype(detail::fields_shape<T>())::type;
  using rep = G::M1F<AggregateDatatype<T>, G::M1F<AggregateConstructor<T>, fields>>;

  // The fields' product is built when demanded; a handle field is shared, a
  // plain field is copied into a cell of its own when it is demanded.
  template <class P>
  static App<rep, P> from(Lazy<T> x) {
    using Inner = G::M1<AggregateConstructor<T>, fields, P>;
    if constexpr (size == 0) {
      return App<rep, P>(Inner(G::U1<P>()));
    } else {
      return App<rep, P>(Inner(core::delay<App<fields, P>>(
          [x = std::move(x)] { return build<P, 0, size>(x, detail::tie_fields<size>(*x)); })));
    }
  }

  // Forces the product's constructors, never a handle field.
  template <class P>
  static Lazy<T> to(App<rep, P> r) {
    return core::delay<T>([r = std::move(r)]() -> T {
      if constexpr (size == 0) {
        return T{};
      } else {
        std::array<CellRef, size> cells;
        collect<P, 0, size>(r.unM1().unM1(), cells);
        return assemble(cells, std::make_index_sequence<size>{});
      }
    });
  }

 private:
  template <class P, std::size_t Lo, std::size_t Hi, class Fields>
  static App<Shape<Lo, Hi>, P> build(const Lazy<T>& x, const Fields& fs) {
    if constexpr (Hi - Lo == 1) {
      using K = G::K1<Value<Lo>, P>;
      return App<Shape<Lo, Hi>, P>(K::make(field<Lo>(x, std::get<Lo>(fs))));
    } else {
      constexpr std::size_t Mid = Lo + (Hi - Lo) / 2;
      return G::Prod1<Shape<Lo, Mid>, Shape<Mid, Hi>, P>::make(build<P, Lo, Mid>(x, fs),
                                                               build<P, Mid, Hi>(x, fs));
    }
  }

  template <std::size_t I>
  static Lazy<Value<I>> field(const Lazy<T>& x, const Member<I>& m) {
    if constexpr (core::detail::IsLazy<Member<I>>::value || core::IsData<Member<I>>) {
      return Lazy<Value<I>>(m);
    } else {
      return core::delay<Value<I>>([x] { return std::get<I>(detail::tie_fields<size>(*x)); });
    }
  }

  template <class P, std::size_t Lo, std::size_t Hi>
  static void collect(App<Shape<Lo, Hi>, P> node, std::array<CellRef, size>& cells) {
    if constexpr (Hi - Lo == 1) {
      cells[Lo] = std::move(node).take_cell();
    } else {
      constexpr std::size_t Mid = Lo + (Hi - Lo) / 2;
      const G::Prod1Rep& p = node.whnf();
      collect<P, Lo, Mid>(App<Shape<Lo, Mid>, P>(p.first), cells);
      collect<P, Mid, Hi>(App<Shape<Mid, Hi>, P>(p.second), cells);
    }
  }

  template <std::size_t... I>
  static T assemble(std::array<CellRef, size>& cells, std::index_sequence<I...>) {
    return T{member<I>(std::move(cells[I]))...};
  }

  template <std::size_t I>
  static Member<I> member(CellRef c) {
    if constexpr (core::detail::IsLazy<Member<I>>::value) return Member<I>(std::move(c));
    else if constexpr (core::IsData<Member<I>>) return Lazy<Member<I>>(std::move(c));
    else return Lazy<Member<I>>(std::move(c)).force();
  }
};

// ---------------------------------------------------------------------------
// The Generic record of T: its declared instance, else the reflection of an
// aggregate.

namespace detail {
template <class T>
struct GenericOf {
  using type = AggregateGeneric<T>;
};
template <G::IsGeneric T>
struct GenericOf<T> {
  using type = G::Generic<T>;
};
}  // namespace detail

template <class T>
concept HasGeneric = G::IsGeneric<T> || Aggregate<T>;

template <HasGeneric T>
using GenericOf = typename detail::GenericOf<T>::type;

template <HasGeneric T>
using RepOf = typename GenericOf<T>::rep;

template <class T>
concept GenericSemigroup = HasGeneric<T> && IsGSemigroup<RepOf<T>>;

template <class T>
concept GenericMonoid = HasGeneric<T> && IsGMonoid<RepOf<T>>;

namespace detail {
// The parameter of the representation: never looked at.
struct Param;
}  // namespace detail

// to (gmappend_ (from x) (from y)).  Operands may be values or Lazy<T>
// handles; nothing is evaluated until the result is demanded.
template <class X, class Y, class T = ValueOf<X>>
  requires std::is_same_v<T, ValueOf<Y>> && GenericSemigroup<T>
Lazy<T> gmappend(X x, Y y) {
  using R = GenericOf<T>;
  using P = detail::Param;
  return R::template to<P>(GSemigroup<RepOf<T>>::gmappend_(
      R::template from<P>(Lazy<T>(std::move(x))), R::template from<P>(Lazy<T>(std::move(y)))));
}

// to gmempty_
template <class T>
  requires GenericMonoid<T>
Lazy<T> gmempty() {
  using P = detail::Param;
  return GenericOf<T>::template to<P>(GMonoid<RepOf<T>>::template gmempty_<P>());
}

// ---------------------------------------------------------------------------
// The wrapper: a T seen at another type (the same cell), which has the
// derived Semigroup and Monoid instances.

template <class T>
class GenericSemigroupMonoid : public Data::Newtype::Newtype<T> {
 public:
  static constexpr std::string_view constructor_name = "GenericSemigroupMonoid",
                                    field_name = "getGenericSemigroupMonoid";
  using Data::Newtype::Newtype<T>::Newtype;
  Lazy<T> getGenericSemigroupMonoid() const { return this->field(); }
};

// A client's type T takes the wrapper's instances when it specialises this
// to true (what `deriving (Semigroup, Monoid) via GenericSemigroupMonoid T`
// says).
template <class T>
struct Derive : std::false_type {};

template <class T>
concept Derives = Derive<T>::value;

}  // namespace Data::Semigroup::Generic

// ---------------------------------------------------------------------------
// Instances of the wrapper.  sconcat and stimes are the class defaults:
// sconcat folds from the right and returns the last element unchanged,
// stimes squares; mconcat folds from the right into mempty.

template <class T>
  requires Data::Semigroup::Generic::GenericSemigroup<T>
struct Data::Semigroup::Semigroup<Data::Semigroup::Generic::GenericSemigroupMonoid<T>>
    : SemigroupDefaults<Data::Semigroup::Generic::GenericSemigroupMonoid<T>> {
  using W = Data::Semigroup::Generic::GenericSemigroupMonoid<T>;
  static Lazy<W> sappend(Lazy<W> x, Lazy<W> y) {
    return W(Generic::gmappend(W(std::move(x)).getGenericSemigroupMonoid(),
                               W(std::move(y)).getGenericSemigroupMonoid()));
  }
};

template <class T>
  requires Data::Semigroup::Generic::GenericMonoid<T>
struct Data::Monoid::Monoid<Data::Semigroup::Generic::GenericSemigroupMonoid<T>>
    : MonoidDefaults<Data::Semigroup::Generic::GenericSemigroupMonoid<T>> {
  using W = Data::Semigroup::Generic::GenericSemigroupMonoid<T>;
  using Rep = Data::Semigroup::Generic::RepOf<T>;
  // The superclass instance combines with the GSemigroup record of the
  // GMonoid record.
  static_assert(std::is_same_v<typename Data::Semigroup::Generic::GMonoid<Rep>::gsemigroup,
                               Data::Semigroup::Generic::GSemigroup<Rep>>);
  static Lazy<W> mempty() { return W(Data::Semigroup::Generic::gmempty<T>()); }
};

// Instances of a client's type that derives them: the same operations.

template <class T>
  requires Data::Semigroup::Generic::Derives<T> && Data::Semigroup::Generic::GenericSemigroup<T>
struct Data::Semigroup::Semigroup<T> : SemigroupDefaults<T> {
  static Lazy<T> sappend(Lazy<T> x, Lazy<T> y) {
    return Generic::gmappend(std::move(x), std::move(y));
  }
};

template <class T>
  requires Data::Semigroup::Generic::Derives<T> && Data::Semigroup::Generic::GenericMonoid<T>
struct Data::Monoid::Monoid<T> : MonoidDefaults<T> {
  static Lazy<T> mempty() { return Data::Semigroup::Generic::gmempty<T>(); }
};
