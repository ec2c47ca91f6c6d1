// The list monad transformer: ListT<M, A> wraps an M of a list of A.  Each
// step runs the continuation on every result of the one before, in order,
// and concatenates.  (This is the classic ListT: it is a monad only when M is
// commutative.)
//
//   tag ListTF<M>;  transformer tag ListTrans (apply<M> = ListTF<M>)
//   listT(m), runListT(x) -> App<M, List<A>>
//
// Instances: Functor (M a Functor); Applicative, Monad, Alternative,
// MonadPlus and MonadTrans when M is a Monad (<|> appends the two lists);
// Eq and Show through the wrapped value ("ListT (Just [1,2])").
#pragma once

#include <utility>

#include "Control/Applicative.hpp"
#include "Control/Monad.hpp"
#include "Control/Monad/Trans/Class.hpp"
#include "Core/Fn.hpp"
#include "Core/HKT.hpp"
#include "Data/Eq.hpp"
#include "Data/Functor.hpp"
#include "Data/List.hpp"
#include "Data/Traversable.hpp"
#include "Text/Show.hpp"

namespace Control::Monad::Trans::List {

using core::App;
using core::Fn;
using core::Lazy;
using Data::List::List;

template <class M>
struct ListTF;

// Shares the cell of the wrapped M [A]: wrapping costs nothing.
template <class M, class A>
class ListT : public core::Data<core::Repr<App<M, List<A>>>> {
  using Base = core::Data<core::Repr<App<M, List<A>>>>;

 public:
  using tag = ListTF<M>;
  using elem = A;
  using inner_type = App<M, List<A>>;
  using Base::Base;
  explicit ListT(inner_type m) : Base(std::move(m).take_cell()) {}
  inner_type run() const { return inner_type(this->cell_ref()); }
};

template <class M>
struct ListTF {
  template <class A>
  using apply = ListT<M, A>;
};

struct ListTrans {
  template <class M>
  using apply = ListTF<M>;
};

template <class ML>
ListT<core::TagOf<ML>, core::ElemOf<core::ElemOf<ML>>> listT(ML m) {
  return ListT<core::TagOf<ML>, core::ElemOf<core::ElemOf<ML>>>(std::move(m));
}

template <class M, class A>
App<M, List<A>> runListT(const ListT<M, A>& x) {
  return x.run();
}

}  // namespace Control::Monad::Trans::List

// ===========================================================================
// Instances

template <class M>
  requires Data::Functor::IsFunctor<M>
struct Data::Functor::Functor<Control::Monad::Trans::List::ListTF<M>>
    : FunctorDefaults<Control::Monad::Trans::List::ListTF<M>> {
  // fmap f = ListT . fmap (map f) . runListT
  template <class A, class B>
  static Control::Monad::Trans::List::ListT<M, B> fmap(Fn<A, B> f, Control::Monad::Trans::List::ListT<M, A> x) {
    using Data::List::List;
    auto g = Fn<List<A>, List<B>>([f](core::Lazy<List<A>> xs) { return Data::List::map(f, xs.force()); });
    return Control::Monad::Trans::List::ListT<M, B>(Functor<M>::fmap(std::move(g), x.run()));
  }
};

template <class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::Monad<Control::Monad::Trans::List::ListTF<M>>
    : MonadDefaults<Control::Monad::Trans::List::ListTF<M>> {
  template <class A>
  using LT = Control::Monad::Trans::List::ListT<M, A>;
  // m >>= k = ListT (do a <- runListT m; b <- mapM (runListT . k) a; return (concat b))
  template <class A, class B>
  static LT<B> bind(LT<A> m, Fn<A, LT<B>> k) {
    using Data::List::List;
    auto run_k = Fn<A, core::App<M, List<B>>>([k](core::Lazy<A> a) { return LT<B>(k.call(a)).run(); });
    auto step = Fn<List<A>, core::App<M, List<B>>>([run_k](core::Lazy<List<A>> as) {
      auto each = Data::Traversable::Traversable<Data::List::ListF>::template traverse<M>(run_k, as.force());
      return Control::Monad::liftM_by<M>(Fn<List<List<B>>, List<B>>([](core::Lazy<List<List<B>>> bss) {
                                           return Control::Monad::Monad<Data::List::ListF>::bind(
                                               bss.force(), core::id<List<B>>());
                                         }),
                                         std::move(each));
    });
    return LT<B>(Monad<M>::bind(m.run(), std::move(step)));
  }
};

template <class M>
  requires Control::Monad::IsMonad<M>
struct Control::Applicative::Applicative<Control::Monad::Trans::List::ListTF<M>>
    : ApplicativeDefaults<Control::Monad::Trans::List::ListTF<M>> {
  template <class A>
  using LT = Control::Monad::Trans::List::ListT<M, A>;
  template <class A>
  static LT<A> pure(core::Lazy<A> a) {
    using Data::List::List;
    return LT<A>(Control::Monad::Monad<M>::return_(
        core::Lazy<List<A>>(Data::List::cons(std::move(a), Data::List::nil<A>()))));
  }
  template <class A, class B>
  static LT<B> ap(LT<Fn<A, B>> mf, LT<A> mx) {
    using Mo = Control::Monad::Monad<Control::Monad::Trans::List::ListTF<M>>;
    return Mo::bind(std::move(mf), Fn<Fn<A, B>, LT<B>>([mx](core::Lazy<Fn<A, B>> f) {
                      return Data::Functor::Functor<Control::Monad::Trans::List::ListTF<M>>::fmap(f.force(), mx);
                    }));
  }
};

// empty = ListT (return []);  m <|> n = ListT (liftM2 (++) (runListT m) (runListT n))
template <class M>
  requires Control::Monad::IsMonad<M>
struct Control::Applicative::Alternative<Control::Monad::Trans::List::ListTF<M>>
    : AlternativeDefaults<Control::Monad::Trans::List::ListTF<M>> {
  template <class A>
  using LT = Control::Monad::Trans::List::ListT<M, A>;
  template <class A>
  static LT<A> empty() {
    return LT<A>(Control::Monad::Monad<M>::return_(core::Lazy<Data::List::List<A>>(Data::List::nil<A>())));
  }
  template <class A>
  static LT<A> orElse(LT<A> m, LT<A> n) {
    using Data::List::List;
    using Mo = Control::Monad::Monad<M>;
    return LT<A>(Mo::bind(m.run(), Fn<List<A>, core::App<M, List<A>>>([n](core::Lazy<List<A>> xs) {
                            return Control::Monad::liftM_by<M>(Fn<List<A>, List<A>>([xs](core::Lazy<List<A>> ys) {
                                                                 return Data::List::append(xs.force(), ys.force());
                                                               }),
                                                               n.run());
                          })));
  }
};

template <class M>
  requires Control::Monad::IsMonad<M>
struct Control::Monad::MonadPlus<Control::Monad::Trans::List::ListTF<M>>
    : MonadPlusDefaults<Control::Monad::Trans::List::ListTF<M>> {};

template <>
struct Control::Monad::Trans::Class::MonadTrans<Control::Monad::Trans::List::ListTrans> {
  // lift = ListT . liftM (: [])
  template <class M, class A>
  static Control::Monad::Trans::List::ListT<M, A> lift(core::App<M, A> m) {
    using Data::List::List;
    return Control::Monad::Trans::List::ListT<M, A>(Control::Monad::liftM_by<M>(
        Fn<A, List<A>>([](core::Lazy<A> a) { return Data::List::cons(a, Data::List::nil<A>()); }), std::move(m)));
  }
};

template <class M, class A>
  requires Data::Eq::IsEq<core::App<M, Data::List::List<A>>>
struct Data::Eq::Eq<Control::Monad::Trans::List::ListT<M, A>> : EqDefaults<Control::Monad::Trans::List::ListT<M, A>> {
  static bool eq(const Control::Monad::Trans::List::ListT<M, A>& x, const Control::Monad::Trans::List::ListT<M, A>& y) {
    return Eq<core::App<M, Data::List::List<A>>>::eq(x.run(), y.run());
  }
};

template <class M, class A>
  requires Text::Show::IsShow<core::App<M, Data::List::List<A>>>
struct Text::Show::Show<Control::Monad::Trans::List::ListT<M, A>> : ShowDefaults<Control::Monad::Trans::List::ListT<M, A>> {
  static void showsPrec(int d, const Control::Monad::Trans::List::ListT<M, A>& x, std::string& out) {
    showsUnaryWith(showsPrecOf<core::App<M, Data::List::List<A>>>(), "ListT", d, x.run(), out);
  }
};
