// The desktop layer.
