// The lazy reader-writer-state monad transformer: RWST<R, W, S, M, A> with
// its instances (Control/Monad/Trans/RWS/Internal.hpp has both forms).
#pragma once

#include "Control/Monad/Trans/RWS/Internal.hpp"

namespace Control::Monad::Trans::RWS::Lazy {

template <class R, class W, class S, class M, class A>
using RWST = Internal::RWST<R, W, S, M, A, false>;
template <class R, class W, class S, class M>
using RWSTF = Internal::RWSTF<R, W, S, M, false>;
template <class R, class W, class S>
using RWSTTrans = Internal::RWSTTrans<R, W, S, false>;

using Internal::evalRWST;
using Internal::execRWST;
using Internal::runRWST;

}  // namespace Control::Monad::Trans::RWS::Lazy
