// What Map and Set share besides their trees (Data/Map/Balanced.hpp): the
// comparison and text instances written once over the in-order cursor.
#pragma once

#include <string>
#include <string_view>

#include "Core/Stack.hpp"
#include "Data/Map/Balanced.hpp"
#include "Data/Ord.hpp"
#include "Text/Show.hpp"

namespace Data::Map::Balanced {

// Equal sizes, then the nodes pairwise in key order: same(node, node).
template <class K, class Same>
bool equal_by(const Tree<K>& a, const Tree<K>& b, Same same) {
  if (size(a) != size(b)) return false;
  Cursor<K> x(a), y(b);
  while (const Node<K>* n = x.next())
    if (!same(*n, *y.next())) return false;
  return true;
}

// Lexicographic over the nodes in key order: order(node, node) for each
// pair; the shorter sequence is the smaller when one is a prefix.
template <class K, class Order>
Ordering compare_by(const Tree<K>& a, const Tree<K>& b, Order order) {
  Cursor<K> x(a), y(b);
  for (;;) {
    const Node<K>* n = x.next();
    const Node<K>* m = y.next();
    if (!n || !m) return !n ? (!m ? Ordering::EQ : Ordering::LT) : Ordering::GT;
    const Ordering o = order(*n, *m);
    if (o != Ordering::EQ) return o;
  }
}

// showsPrec d t = showParen (d > 10) (showString "fromList " . the list of
// entries), entry(node, out) showing one entry.
template <class K, class Entry>
void show_from_list(int d, const Tree<K>& t, std::string& out, Entry entry) {
  Text::Show::showParen(d > Text::Show::kAppPrec, out, [&](std::string& o) {
    o.append("fromList [");
    Cursor<K> c(t);
    bool first = true;
    while (const Node<K>* n = c.next()) {
      if (!first) o.push_back(',');
      first = false;
      core::deep_call([&] { entry(*n, o); });
    }
    o.push_back(']');
  });
}

}  // namespace Data::Map::Balanced
