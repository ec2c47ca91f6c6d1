// The Monoid class, the monoid wrappers and all their instances: the class
// with the wrappers' Semigroup and Monoid instances (Data/Monoid/Class.hpp),
// and the functor, folding, traversal, comparison and text instances of the
// wrapper functors Dual, Sum and Product (Data/Newtype.hpp).
#pragma once

#include "Data/Monoid/Class.hpp"
#include "Data/Newtype.hpp"
