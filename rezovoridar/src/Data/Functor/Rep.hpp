// Representable functors (module Data.Functor.Rep): the class, its derived
// operations and the Co wrapper (Data/Functor/Rep/Class.hpp), and the
// instances for the standard types, one header each.
#pragma once

#include "Data/Functor/Rep/Class.hpp"

#include "Data/Functor/Rep/Backwards.hpp"
#include "Data/Functor/Rep/Cofree.hpp"
#include "Data/Functor/Rep/Complex.hpp"
#include "Data/Functor/Rep/Generic.hpp"
#include "Data/Functor/Rep/Generics.hpp"
#include "Data/Functor/Rep/IdentityT.hpp"
#include "Data/Functor/Rep/Newtype.hpp"
#include "Data/Functor/Rep/ReaderT.hpp"
#include "Data/Functor/Rep/Reverse.hpp"
#include "Data/Functor/Rep/Tagged.hpp"
#include "Data/Functor/Rep/TracedT.hpp"
