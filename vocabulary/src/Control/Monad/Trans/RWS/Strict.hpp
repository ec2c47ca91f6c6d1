// The strict reader-writer-state monad transformer: RWST<R, W, S, M, A> with
// its instances (Control/Monad/Trans/RWS/Internal.hpp has both forms).
#pragma once

#include "Control/Monad/Trans/RWS/Internal.hpp"

namespace Control::Monad::Trans::RWS::Strict {

template <class R, class W, class S, class M, class A>
using RWST = Internal::RWST<R, W, S, M, A, true>;
template <class R, class W, class S, class M>
using RWSTF = Internal::RWSTF<R, W, S, M, true>;
template <class R, class W, class S>
using RWSTTrans = Internal::RWSTTrans<R, W, S, true>;

using Internal::evalRWST;
using Internal::execRWST;
using Internal::runRWST;

}  // namespace Control::Monad::Trans::RWS::Strict
