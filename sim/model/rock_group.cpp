// The rock group:
//
//   header card / PHIOPT KXOPT KYOPT KZOPT / PHI, KX, KY and KZ data
//   header card / NPHIMOD NKXMOD NKYMOD NKZMOD IPRMOD / I J K value ...

#include <algorithm>

#include "sim/model/array_input.h"
#include "sim/model/block_output.h"
#include "sim/model/deck_groups.h"
#include "support/failure.h"

namespace kelpo {
namespace {

// The strings go by position, in the order in which faceArray names the same fields for
// transmissibilities: name, line for a constant, line for layer values, distribution heading, row
// layout and modification heading. The number edits must suit what each line prints, so the layer
// line takes an integer before its value.
EchoedArray porosityArray(BlockArray& PHI) {
  return {PHI,
          "PHI",
          "(T15,'POROSITY (PHI) IS INITIALLY SET AT',F8.4,' FOR ALL NODES',/,/)",
          "(/,/,T15,'POROSITY IN LAYER',I5,' IS INITIALLY SET AT',F8.5,' FOR ALL NODES',/)",
          "(/,/,T15,'**********POROSITY DISTRIBUTION FOLLOWS**********',/)",
          "(1X,20F6.4)",
          "(/,/,T15,'**********POROSITY NODE MODIFICATIONS**********')"};
}

// The label is pasted between the quotes of format literals, so the name must hold no apostrophe,
// which would end the literal early.
EchoedArray permeabilityArray(BlockArray& array, const std::string& name) {
  const std::string label = "PERMEABILITY (" + name + ")";
  return {array,
          name,
          "(T15,'" + label + " IS INITIALLY SET AT',F10.4,' FOR ALL NODES',/,/)",
          "(T15,'" + label + " IN LAYER',I5,' IS INITIALLY SET AT',F8.2,' FOR ALL NODES',/)",
          "(/,/,T15,'**********" + label + " DISTRIBUTION**********',/)",
          "(1X,20F6.2)",
          "(/,/,T15,'**********" + label + " NODE MODIFICATIONS**********')"};
}

// Picks the form of the data from the option: negative for one constant, 0 for a value by layer, 1
// for a full table, and anything above 1 for one row per layer.
void readProperty(RecordReader& deck, LineWriter& out, const EchoedArray& property, int option) {
  if (option < 0) {
    property.readConstant(deck, out);
  } else if (option == 0) {
    property.readList(deck, out, Z);
  } else {
    const GridDims grid = property.array.shape();
    // With NY = 10 and NZ = 3, option 1 reads 10 rows for each of 3 layers, while option 2 reads
    // one row for each.
    property.readTable(deck, out, option == 1 ? grid.NY : 1, grid.NZ);
  }
  out.write(kSpacer);
}

}  // namespace

void PARM1(RecordReader& deck, LineWriter& out, Rock& rock) {
  routine("PARM1", [&] {
    // This order must match the options in the record, the data that follows and the modification
    // counts, because all three are paired with the properties by index.
    const std::array properties{porosityArray(rock.PHI), permeabilityArray(rock.KX, "KX"),
                                permeabilityArray(rock.KY, "KY"), permeabilityArray(rock.KZ, "KZ")};
    std::array<int, properties.size()> options{};
    readHeaderCard(deck, "the rock options");
    deck.read("the rock-options record (PHIOPT KXOPT KYOPT KZOPT)", options);
    // A PHIOPT of 2 becomes 1 and so reads a full table; 0 and negative options pass unchanged.
    options[0] = std::min(options[0], 1);  // Porosity has no form with one row for each layer.
    for (std::size_t n = 0; n < properties.size(); ++n) {
      readProperty(deck, out, properties[n], options[n]);
    }
    // Modifications come after all four arrays are filled; applied earlier, they would be
    // overwritten by the initial data.
    readModificationGroup(deck, out,
                          "the rock-modification counts (NPHIMOD NKXMOD NKYMOD NKZMOD IPRMOD)",
                          properties);
  });
}

}  // namespace kelpo
