// The grid and the arrays that live on it. I counts columns along x, J rows along y and K layers
// downward, each from 1.
#pragma once

#include <array>
#include <ostream>
#include <span>

namespace kelpo {

inline constexpr int kMaxBlocks = 700;
inline constexpr int kMaxColumns = 100;
inline constexpr int kMaxRows = 100;
inline constexpr int kMaxLayers = 20;

enum Axis { X, Y, Z };
inline constexpr std::array kAxes{X, Y, Z};
template <class T>
using PerAxis = std::array<T, 3>;

/// Faces across each axis, the outer ones included.
inline constexpr PerAxis<int> kMaxFaces{770, 770, 800};

/// The faces of a block toward I-1, I+1, J-1, J+1, K-1 and K+1. Sums over faces run in this order.
enum Side { West, East, South, North, Top, Bottom };
inline constexpr std::array kSides{West, East, South, North, Top, Bottom};
template <class T>
using PerSide = std::array<T, 6>;

constexpr Axis axisOf(Side side) { return static_cast<Axis>(side / 2); }
constexpr int directionOf(Side side) { return side % 2 == 0 ? -1 : 1; }

/// The one of three things that belongs to `axis`.
template <class T>
constexpr T& along(Axis axis, T& x, T& y, T& z) {
  return axis == X ? x : axis == Y ? y : z;
}

struct Block {
  int I = 0, J = 0, K = 0;

  constexpr int operator[](Axis axis) const { return along(axis, I, J, K); }

  constexpr Block moved(Axis axis, int steps) const {
    Block block = *this;
    along(axis, block.I, block.J, block.K) += steps;
    return block;
  }

  constexpr Block neighbour(Side side) const { return moved(axisOf(side), directionOf(side)); }

  bool operator==(const Block&) const = default;

  friend std::ostream& operator<<(std::ostream& stream, const Block& block) {
    return stream << '(' << block.I << ',' << block.J << ',' << block.K << ')';
  }
};

/// The numbers of blocks. As a range it gives every block, I fastest and K slowest.
struct GridDims {
  int NX = 0, NY = 0, NZ = 0;

  constexpr int operator[](Axis axis) const { return along(axis, NX, NY, NZ); }
  constexpr int blockCount() const { return NX * NY * NZ; }

  /// Where a block stands in the storage of an array.
  constexpr int indexOf(Block b) const { return b.I - 1 + NX * (b.J - 1 + NY * (b.K - 1)); }

  /// From the index of a block to that of its neighbour.
  constexpr int stepTo(Side side) const { return indexOf(Block{1, 1, 1}.neighbour(side)); }

  constexpr bool contains(Block b) const {
    return b.I >= 1 && b.I <= NX && b.J >= 1 && b.J <= NY && b.K >= 1 && b.K <= NZ;
  }

  /// False on the grid boundary, which is closed to flow.
  constexpr bool hasNeighbour(Block b, Side side) const {
    const Axis axis = axisOf(side);
    return directionOf(side) < 0 ? b[axis] > 1 : b[axis] < (*this)[axis];
  }

  /// The shape of an array with a value for each face across `axis`.
  constexpr GridDims faces(Axis axis) const {
    GridDims shape = *this;
    ++along(axis, shape.NX, shape.NY, shape.NZ);
    return shape;
  }

  struct Iterator {
    Block block;
    int NX, NY;

    constexpr Block operator*() const { return block; }
    constexpr bool operator!=(const Iterator& end) const { return block.K != end.block.K; }
    constexpr void operator++() {
      if (++block.I <= NX) return;
      block.I = 1;
      if (++block.J <= NY) return;
      block.J = 1;
      ++block.K;
    }
  };
  constexpr Iterator begin() const { return {{1, 1, 1}, NX, NY}; }
  constexpr Iterator end() const { return {{1, 1, NZ + 1}, NX, NY}; }

  friend std::ostream& operator<<(std::ostream& stream, const GridDims& grid) {
    return stream << grid.NX << " x " << grid.NY << " x " << grid.NZ;
  }
};

/// One single-precision value for each block of a shape, all zero at first. Indices are not
/// checked here: those that come from a deck are checked where they are read.
class BlockArray {
 public:
  explicit BlockArray(GridDims shape) : shape_(shape) {}

  const GridDims& shape() const { return shape_; }

  float& operator()(Block b) { return values_[shape_.indexOf(b)]; }
  float operator()(Block b) const { return values_[shape_.indexOf(b)]; }
  float& operator()(int I, int J, int K) { return (*this)(Block{I, J, K}); }
  float operator()(int I, int J, int K) const { return (*this)(Block{I, J, K}); }

  /// By GridDims::indexOf, for the loops that every time step runs.
  float& operator[](int index) { return values_[index]; }
  float operator[](int index) const { return values_[index]; }

  /// The values for I = 1 to NX.
  std::span<float> row(int J, int K) { return all().subspan(shape_.indexOf({1, J, K}), shape_.NX); }
  std::span<const float> row(int J, int K) const {
    return std::span(values_).subspan(shape_.indexOf({1, J, K}), shape_.NX);
  }

  void fill(float value) {
    for (float& element : all()) element = value;
  }

 private:
  std::span<float> all() { return std::span(values_).first(shape_.blockCount()); }

  GridDims shape_;
  std::array<float, kMaxFaces[Z]> values_{};  // room for the largest shape, that of the z faces
};

/// An array of the shape GridDims::faces. Its element (I, J, K) is the face on the low side of
/// block (I, J, K).
using FaceArray = BlockArray;

}  // namespace kelpo
