#pragma once
// A look at a Paradox table's header and chain of data blocks before pxlib
// reads it. pxlib trusts both: it follows a chain of blocks that loops back on
// itself for ever, reads blocks past the end of a cut file and takes any
// record count the header gives. Everything it would follow is checked here
// against the file's own size, so a damaged table is refused at once.
#include <cstdio>
#include <string>

namespace loris {

struct ParadoxHeaderCheck {
  enum class Verdict {
    kTable,     // pxlib may read it
    kNotTable,  // no Paradox data table at all (another format, an index file)
    kDamaged,   // a Paradox table whose header or blocks cannot be right, or cut short
  };
  Verdict verdict = Verdict::kDamaged;
  std::string reason;  // why not, in Russian, lower case, without a final full stop
  long records = 0;    // the rows the table holds, when it is one
};

// Reads the header and the head of every data block of `file` (from its
// start; the position is left anywhere).
ParadoxHeaderCheck CheckParadoxHeader(std::FILE* file);

}  // namespace loris
